/*
 * Tells whether a window of the template's class is open, by asking the window manager for that
 * class. The template itself is never opened here; it only supplies the type.
 */
#include "quests/conditions/window_conditions.h"

#include "ui/windows/i_window_manager.h"
#include "ui/windows/window.h"

namespace cr {

DESCRIBE(IsWindowsOpenCondition) {
    FIELD(Window).Required();
}

bool IsWindowsOpenCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    return Window && _windowManager->IsOpen(Window->GetType());
}

void IsWindowsOpenCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    if (!Window) {
        return;
    }
    // Taken once at subscription, so a later change of Window isn't followed. The relay compares
    // type addresses, so a window of a derived class doesn't match.
    const Type* type = &Window->GetType();
    const auto relay = [type, callback](const Type& window) {
        if (&window == type) {
            callback();
        }
    };
    _windowManager->OnStartOpened().AddListener(this, relay).AddTo(group);
    _windowManager->OnClosed().AddListener(this, relay).AddTo(group);
}

}  // namespace cr
