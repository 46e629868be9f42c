#pragma once

#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class IWindowManager;
class Window;

// A window of the template's class is open; one that is closing no longer counts.
class IsWindowsOpenCondition : public Object, public ICondition {
    REFLECTED(IsWindowsOpenCondition, Object)

public:
    // Only its class is used.
    Handle<cr::Window> Window;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // When a window of that class starts to open, and when one has closed.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
