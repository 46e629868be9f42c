#include "ui/buttons/open_window_button.h"

#include "ui/windows/i_window_manager.h"
#include "ui/windows/window.h"

namespace cr {

DESCRIBE(OpenWindowButton) {
    FIELD(window);
}

void OpenWindowButton::OnClick() {
    // The button has nothing to do once the window is on its way.
    _windowManager->Open(window->GetType());
}

}  // namespace cr
