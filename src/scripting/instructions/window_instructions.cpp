/*
 * Turns script steps into calls on the window manager; Execute hands back the coroutine that Act
 * makes. The steps that open or close windows make their request and give up a frame, except the
 * attack warning, which waits for an opening. The waits for one window check its state at the
 * start, then rely on a listener or a poll, depending on the configured mode. The template serves
 * to supply the window's type.
 */
#include "scripting/instructions/window_instructions.h"

#include "ui/windows/i_window_manager.h"
#include "ui/windows/window.h"
#include "windows/areas/area_raid_window.h"
#include "windows/areas/area_raid_window_new.h"
#include "windows/areas/attack_warning_window.h"
#include "world/areas/area.h"

namespace cr {

DESCRIBE(CanUsePoolWindowsInstruction) {
    FIELD(isActive);
}

Routine CanUsePoolWindowsInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine CanUsePoolWindowsInstruction::Act() {
    _windowManager->ChangeGeneralCanPool(isActive);
    co_await NextFrame();
}

DESCRIBE(CloseAllWindowsInstruction) {}

Routine CloseAllWindowsInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine CloseAllWindowsInstruction::Act() {
    _windowManager->CloseAllImmediate();
    co_await NextFrame();
}

DESCRIBE(CloseWindowsInstruction) {
    FIELD(windows);
}

Routine CloseWindowsInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine CloseWindowsInstruction::Act() {
    for (const Handle<Window>& window : windows) {
        // Empty entries and windows that are not open are passed over, so the list may name
        // windows that are not up at the moment.
        if (window && _windowManager->IsOpen(window->GetType())) {
            _windowManager->Close(window->GetType());
        }
    }
    co_await NextFrame();
}

DESCRIBE(OpenWindowInstruction) {
    FIELD(window).Required();
}

Routine OpenWindowInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine OpenWindowInstruction::Act() {
    _windowManager->Open(window->GetType());
    co_await NextFrame();
}

DESCRIBE(OpenRaidWindowloadInstruction) {
    FIELD(Area).Required();
}

Routine OpenRaidWindowloadInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine OpenRaidWindowloadInstruction::Act() {
    _windowManager->Open<AreaRaidWindow>(AreaRaidWindow::Payload{Area});
    co_await NextFrame();
}

DESCRIBE(OpenRaidWindowNewInstruction) {
    FIELD(Area).Required();
}

Routine OpenRaidWindowNewInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine OpenRaidWindowNewInstruction::Act() {
    _windowManager->Open<AreaRaidWindowNew>(AreaRaidWindowNew::Payload{Area});
    co_await NextFrame();
}

DESCRIBE(OpenAttackWarningWindowInstruction) {}

Routine OpenAttackWarningWindowInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine OpenAttackWarningWindowInstruction::Act() {
    _isOpened = false;
    _subscription.Dispose();
    // The listener must be in place before Open, or an opening event raised inside that call would
    // be missed.
    _subscription = _windowManager->OnStartOpened().AddListener(this, [this](const Type&) { _isOpened = true; });
    _windowManager->Open<AttackWarningWindow>(AttackWarningWindow::Payload{});
    // The second test covers a warning that is open already, for which the wait cannot count on a
    // new event.
    co_await Until([this] { return _isOpened || _windowManager->IsOpen<AttackWarningWindow>(); });
    _subscription.Dispose();
}

DESCRIBE(WaitAllWindowsClose) {}

Routine WaitAllWindowsClose::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitAllWindowsClose::Act() {
    // The state is sampled, so if one window closes and another opens between two polls, the wait
    // goes on.
    co_await Until([this] { return !_windowManager->IsOpenAny(); });
}

DESCRIBE(WaitWindowClose) {
    FIELD(Window).Required();
    FIELD(CurrentTypeClose);
}

Routine WaitWindowClose::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitWindowClose::Act() {
    const Type* type = &Window->GetType();
    // Read first because a window that is closed already may raise no event, and the listener
    // modes would then wait for one.
    _isClosed = !_windowManager->IsOpen(*type);
    _subscription.Dispose();
    // Types are compared by address. The flag stays set once matched, so a window that closes and
    // reopens before the next poll still ends the wait.
    const auto handler = [this, type](const Type& closed) { _isClosed = _isClosed || &closed == type; };
    if (CurrentTypeClose == TypeClose::IsClose) {
        _subscription = _windowManager->OnClosed().AddListener(this, handler);
    } else if (CurrentTypeClose == TypeClose::IsStartClose) {
        _subscription = _windowManager->OnStartClosed().AddListener(this, handler);
    }
    // IsOpen is polled in Null mode alone; in IsClose mode, its turning false does not end the
    // wait before OnClosed is raised.
    co_await Until(
        [this, type] { return _isClosed || (CurrentTypeClose == TypeClose::Null && !_windowManager->IsOpen(*type)); });
    // Covers the normal end; Dispose drops the subscription when the step is stopped during the
    // wait.
    _subscription.Dispose();
}

DESCRIBE(WaitWindowOpen) {
    FIELD(Window).Required();
    FIELD(CurrentTypeOpen);
}

Routine WaitWindowOpen::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitWindowOpen::Act() {
    const Type* type = &Window->GetType();
    // This check counts in all three modes, so a window that is reported open ends the wait
    // without an event.
    _isOpened = _windowManager->IsOpen(*type);
    _subscription.Dispose();
    const auto handler = [this, type](const Type& opened) { _isOpened = _isOpened || &opened == type; };
    if (CurrentTypeOpen == TypeOpen::IsOpen) {
        _subscription = _windowManager->OnOpened().AddListener(this, handler);
    } else if (CurrentTypeOpen == TypeOpen::IsStartOpen) {
        _subscription = _windowManager->OnStartOpened().AddListener(this, handler);
    }
    // In Null mode a window that opens and closes again between two polls goes unnoticed, while
    // the listener modes keep the match in the flag.
    co_await Until(
        [this, type] { return _isOpened || (CurrentTypeOpen == TypeOpen::Null && _windowManager->IsOpen(*type)); });
    _subscription.Dispose();
}

}  // namespace cr
