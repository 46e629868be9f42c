#pragma once

#include "ui/windows/window.h"

namespace cr {

class ISettingManager;
class Toggle;
class UserConsentSettings;

// The player's switches for music, sound effects and the automatic lowering of the graphics, and the ways back to
// the privacy choices and the terms of use. A switch writes its setting through at once; opening the window writes
// nothing.
class SettingsWindow : public Window, public IDefaultWindow {
    REFLECTED(SettingsWindow, Window)

public:
    void Initialize() override;

private:
    // Shows the setting, then follows the switch.
    void Bind(Toggle& toggle, bool isOn, void (ISettingManager::*set)(bool));

    // The consent platform's own screen needs the network; without it the button does nothing.
    void ShowPrivacy();
    void ShowTerms();
    void ShowConsent();

    Handle<Toggle> _musicToggle;
    Handle<Toggle> _audioToggle;
    Handle<Toggle> _autoTuningToggle;
    Handle<Button> _privacyButton;  // shown only where the consent platform offers its screen
    Handle<Button> _termOfUsButton;
    Handle<Button> _consentButton;
    const UserConsentSettings* _userConsentSettings = nullptr;
    Injected<ISettingManager> _settingManager;
};

}  // namespace cr
