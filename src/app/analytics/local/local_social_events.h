#pragma once

#include <optional>

#include "engine/content/json.h"
#include "engine/frame/engine.h"

namespace cr {

// The social network's app-events service as it runs on this machine, one per game: it writes app events to the
// analytics journal, and is ready as soon as it is initialized.
class LocalSocialEvents : public EngineSystem {
public:
    static constexpr const char* ServiceName = "social_events";

    static LocalSocialEvents& Instance() { return System<LocalSocialEvents>(); }

    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Json::Members& parameters) const;

private:
    bool _isInitialized = false;
};

}  // namespace cr
