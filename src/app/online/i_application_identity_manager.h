#pragma once

#include <string>

namespace cr {

// Names this install to the outside services.
class IApplicationIdentityManager {
public:
    virtual ~IApplicationIdentityManager() = default;

    // Empty until its start-up task has run.
    virtual const std::string& UserId() const = 0;
};

}  // namespace cr
