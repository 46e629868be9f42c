#pragma once

#include "engine/services/injected.h"

namespace cr {

class IProgressContainer;

// Tells the services about pause, resume and quit, and then has what they saved flushed to the disk.
// A listener that fails does not keep the others from saving.
class AppCallbacksProvider : public Object {
public:
    void OnInjected() override;

private:
    template <class Listener>
    void Notify(void (Listener::*callback)());
    void OnPauseChanged(bool isPaused);
    void OnQuitting();

    Injected<IProgressContainer> _progressContainer;
};

}  // namespace cr
