/*
 * Asks the host's preferences to write again from Tick, at most once per RetryWait; a pause or
 * quit asks at once and leaves _triedAt alone.
 */
#include "app/saves/preferences_retry.h"

#include "engine/frame/engine.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"

namespace cr {
void PreferencesRetry::Tick() {
    const double now = Engine::Current().Time().UnscaledNow;
    if (now - _triedAt >= RetryWait) {
        _triedAt = now;
        TryAgain();
    }
}

void PreferencesRetry::TryAgain() {
    Engine::Current().GetHost().Preferences().WriteAgainIfRefused();
}

}  // namespace cr
