/*
 * Registers OpenWindow with the reflection by name and has it open WorkersWindow through the
 * window manager.
 */
#include "debug/cheats/open_window_cheat_btn.h"

#include "ui/windows/i_window_manager.h"
#include "windows/business/workers/workers_window.h"

namespace cr {

DESCRIBE(OpenWindowCheatBtn) {
    METHOD(OpenWindow);
}

void OpenWindowCheatBtn::OpenWindow() {
    _windowManager->Open<WorkersWindow>();
}

}  // namespace cr
