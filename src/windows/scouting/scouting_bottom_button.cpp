/*
 * Opens the scouting window on a press and drops the result of the call.
 */
#include "windows/scouting/scouting_bottom_button.h"

#include "ui/windows/i_window_manager.h"
#include "windows/scouting/scouting_window.h"

namespace cr {

DESCRIBE(ScoutingBottomButton) {}

void ScoutingBottomButton::OnClick() {
    static_cast<void>(_windowManager->Open<ScoutingWindow>());
}

}  // namespace cr
