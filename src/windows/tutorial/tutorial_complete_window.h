#pragma once

#include "ui/windows/window.h"

namespace cr {

class Button;
class IAudioManager;
class IConfigProvider;

// The word of praise at the end of the first lessons: a sound, and a button that closes it.
class TutorialCompleteWindow : public Window, public IDefaultWindow {
    REFLECTED(TutorialCompleteWindow, Window)

public:
    void Initialize() override;

private:
    Handle<Button> closeBackButton;
    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;
};

}  // namespace cr
