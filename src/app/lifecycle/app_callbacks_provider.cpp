/*
 * Subscribes to the engine's pause and quit events once injected, and passes them on to the
 * services with the matching listener interface. Resuming only notifies; pausing and quitting also
 * flush the progress container.
 */
#include "app/lifecycle/app_callbacks_provider.h"

#include "app/lifecycle/i_app_event_listener.h"
#include "app/saves/i_progress_container.h"
#include "engine/core/guarded.h"
#include "engine/frame/engine.h"

namespace cr {

void AppCallbacksProvider::OnInjected() {
    Engine::Current().PauseChanged.AddListener(this, &AppCallbacksProvider::OnPauseChanged);
    Engine::Current().Quitting.AddListener(this, &AppCallbacksProvider::OnQuitting);
}

// Listener is deduced from the member pointer, so passing &IAppQuitListener::OnQuit also picks
// which services are looked up.
template <class Listener>
void AppCallbacksProvider::Notify(void (Listener::*callback)()) {
    for (Listener* listener : Engine::Current().Services().All<Listener>()) {
        Guarded(ObjectOf(listener), [&] { (listener->*callback)(); });
    }
}

void AppCallbacksProvider::OnPauseChanged(bool isPaused) {
    if (!isPaused) {
        Notify(&IAppUnpauseListener::OnUnpause);
        return;
    }
    Notify(&IAppPauseListener::OnPause);
    _progressContainer->Flush();
}

void AppCallbacksProvider::OnQuitting() {
    Notify(&IAppQuitListener::OnQuit);
    _progressContainer->Flush();
}

}  // namespace cr
