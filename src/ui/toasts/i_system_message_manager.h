#pragma once

#include <string_view>

namespace cr {

// Shows toasts: short texts that rise and fade by themselves, each at once and over any others. Callers pass texts
// that are translated already.
class ISystemMessageManager {
public:
    virtual ~ISystemMessageManager() = default;

    virtual void CreateMessage(std::string_view text) = 0;
    // In the look of a notice that something cannot be done now.
    virtual void CreateAttantionMessage(std::string_view text) = 0;
};

}  // namespace cr
