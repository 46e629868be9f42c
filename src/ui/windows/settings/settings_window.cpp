#include "ui/windows/settings/settings_window.h"

#include "app/settings/i_setting_manager.h"
#include "engine/canvas/controls/toggle.h"

namespace cr {

DESCRIBE(SettingsWindow) {
    FIELD(_musicToggle);
    FIELD(_audioToggle);
    FIELD(_autoTuningToggle);
}

void SettingsWindow::Initialize() {
    Bind(*_musicToggle, _settingManager->IsMusicOn(), &ISettingManager::SetIsMusicOn);
    Bind(*_audioToggle, _settingManager->IsSoundOn(), &ISettingManager::SetIsSoundOn);
    Bind(*_autoTuningToggle, _settingManager->IsAutoChangeResolution(), &ISettingManager::SetIsAutoChangeResolution);
}

void SettingsWindow::Bind(Toggle& toggle, bool isOn, void (ISettingManager::*set)(bool)) {
    toggle.SetOnSilently(isOn);
    toggle.ValueChanged.AddListener(this, [this, set](bool on) { ((*_settingManager).*set)(on); }).AddTo(_disposable);
}

}  // namespace cr
