#pragma once

#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps that open, close and watch the windows. A window is named by its template.
namespace cr {

class Area;
class IWindowManager;
class Window;

// Switches the keeping of closed windows for reuse on or off, for the whole game.
class CanUsePoolWindowsInstruction : public BaseYieldInstruction {
    REFLECTED(CanUsePoolWindowsInstruction, BaseYieldInstruction)

public:
    CanUsePoolWindowsInstruction() : Base("CanUsePoolWindowsInstruction") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool isActive = false;
    Injected<IWindowManager> _windowManager;

private:
    Routine Act();
};

// Closes every open window at once, without its animation.
class CloseAllWindowsInstruction : public BaseYieldInstruction {
    REFLECTED(CloseAllWindowsInstruction, BaseYieldInstruction)

public:
    CloseAllWindowsInstruction() : Base("Close All Windows") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<IWindowManager> _windowManager;

private:
    Routine Act();
};

// Starts closing the listed windows that are open; nothing waits for them.
class CloseWindowsInstruction : public BaseYieldInstruction {
    REFLECTED(CloseWindowsInstruction, BaseYieldInstruction)

public:
    CloseWindowsInstruction() : Base("Close Windows") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::vector<Handle<Window>> windows;
    Injected<IWindowManager> _windowManager;

private:
    Routine Act();
};

// Starts opening a window that takes no payload; nothing waits for it.
class OpenWindowInstruction : public BaseYieldInstruction {
    REFLECTED(OpenWindowInstruction, BaseYieldInstruction)

public:
    OpenWindowInstruction() : Base("Open Window") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Handle<Window> window;
    Injected<IWindowManager> _windowManager;

private:
    Routine Act();
};

// Opens the raid window of an area; nothing waits for it.
class OpenRaidWindowloadInstruction : public BaseYieldInstruction {
    REFLECTED(OpenRaidWindowloadInstruction, BaseYieldInstruction)

public:
    OpenRaidWindowloadInstruction() : Base("Open Window") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Handle<cr::Area> Area;
    Injected<IWindowManager> _windowManager;

private:
    Routine Act();
};

// Opens the newer raid window of an area; nothing waits for it.
class OpenRaidWindowNewInstruction : public BaseYieldInstruction {
    REFLECTED(OpenRaidWindowNewInstruction, BaseYieldInstruction)

public:
    OpenRaidWindowNewInstruction() : Base("Open Window") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Handle<cr::Area> Area;
    Injected<IWindowManager> _windowManager;

private:
    Routine Act();
};

// Opens the storage wave's warning with no countdown to reveal, and ends when a window starts to open: the warning,
// or whatever came first. A warning that is open already ends it at once.
class OpenAttackWarningWindowInstruction : public BaseYieldInstruction {
    REFLECTED(OpenAttackWarningWindowInstruction, BaseYieldInstruction)

public:
    OpenAttackWarningWindowInstruction() : Base("Open AttackWarningWindow") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _subscription.Dispose(); }

private:
    Injected<IWindowManager> _windowManager;
    Subscription _subscription;
    bool _isOpened = false;

private:
    Routine Act();
};

// Ends at the first frame on which no window is open.
class WaitAllWindowsClose : public BaseYieldInstruction {
    REFLECTED(WaitAllWindowsClose, BaseYieldInstruction)

public:
    WaitAllWindowsClose() : Base("Wait All Windows Close") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<IWindowManager> _windowManager;

private:
    Routine Act();
};

// Ends once the window is closed: at once when it is not open, else when its closing starts (IsStartClose) or
// its close animation has ended (IsClose). Null watches nothing, and waits until the window is not open.
class WaitWindowClose : public BaseYieldInstruction {
    REFLECTED(WaitWindowClose, BaseYieldInstruction)

public:
    enum class TypeClose { Null = 0, IsClose = 1, IsStartClose = 2 };

    WaitWindowClose() : Base("Wait Window Close") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _subscription.Dispose(); }

private:
    Handle<cr::Window> Window;
    TypeClose CurrentTypeClose = TypeClose::IsStartClose;
    Injected<IWindowManager> _windowManager;
    Subscription _subscription;
    bool _isClosed = false;

private:
    Routine Act();
};

// Ends once the window is open: at once when it is, else when its opening starts (IsStartOpen) or its open
// animation has ended (IsOpen). Null watches nothing, and waits until the window is open.
class WaitWindowOpen : public BaseYieldInstruction {
    REFLECTED(WaitWindowOpen, BaseYieldInstruction)

public:
    enum class TypeOpen { Null = 0, IsOpen = 1, IsStartOpen = 2 };

    WaitWindowOpen() : Base("Wait Window Open") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _subscription.Dispose(); }

private:
    Handle<cr::Window> Window;
    TypeOpen CurrentTypeOpen = TypeOpen::IsStartOpen;
    Injected<IWindowManager> _windowManager;
    Subscription _subscription;
    bool _isOpened = false;

private:
    Routine Act();
};

}  // namespace cr
