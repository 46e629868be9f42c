#pragma once

namespace cr {

// The game's side of one outside service.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    // The service is ready.
    virtual bool IsInitialized() const = 0;
};

}  // namespace cr
