/*
 * Opens the settings window on a press; conditions and badge stay with the base.
 */
#include "windows/hud/settings_bottom_button.h"

#include "ui/windows/i_window_manager.h"
#include "ui/windows/settings/settings_window.h"

namespace cr {

DESCRIBE(SettingsBottomButton) {}

void SettingsBottomButton::OnClick() {
    _windowManager->Open<SettingsWindow>();
}

}  // namespace cr
