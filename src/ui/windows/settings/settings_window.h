#pragma once

#include "ui/windows/window.h"

namespace cr {

class ISettingManager;
class Toggle;

// The player's switches for music, sound effects and the automatic lowering of the graphics. A switch writes its
// setting through at once; opening the window writes nothing.
class SettingsWindow : public Window, public IDefaultWindow {
    REFLECTED(SettingsWindow, Window)

public:
    void Initialize() override;

private:
    // Shows the setting, then follows the switch.
    void Bind(Toggle& toggle, bool isOn, void (ISettingManager::*set)(bool));

    Handle<Toggle> _musicToggle;
    Handle<Toggle> _audioToggle;
    Handle<Toggle> _autoTuningToggle;
    Injected<ISettingManager> _settingManager;
};

}  // namespace cr
