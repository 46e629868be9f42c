#pragma once

#include "app/lifecycle/i_app_event_listener.h"
#include "engine/services/container.h"

namespace cr {

// Writes the preferences (and with them the player's consent) again once the disk takes writes, after a write that it
// refused: every two seconds while it refuses, and at every pause and quit. A change always writes at once by itself.
class PreferencesRetry : public Object, public ITickable, public IAppPauseListener, public IAppQuitListener {
public:
    void Tick() override;
    void OnPause() override { TryAgain(); }
    void OnQuit() override { TryAgain(); }

private:
    static constexpr double RetryWait = 2;  // seconds, as the saves wait

    void TryAgain();

    double _triedAt = 0;
};

}  // namespace cr
