/*
 * Opens the capture window on a click and keeps no state of its own.
 */
#include "windows/areas/clash_bottom_button.h"

#include "ui/windows/i_window_manager.h"
#include "windows/areas/capture_area_window.h"

namespace cr {

DESCRIBE(ClashBottomButton) {}

void ClashBottomButton::OnClick() {
    _windowManager->Open<CaptureAreaWindow>();
}

}  // namespace cr
