#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "ui/windows/i_window.h"

namespace cr {

class AnimationPopupController;
class BaseAnimationBehaviourPopup;
class Button;
class IWindowManager;
class RectTransform;

// The base of every modal window: the component on the root of a window template. The window manager takes it,
// initialises it and opens it; the window wires its close buttons, plays its animations and keeps its subscriptions
// in one group that closing drops. A window that opens without data also derives from IDefaultWindow; one that needs
// data derives from PayloadWindow.
class Window : public Component, public IWindow {
    REFLECTED(Window, Component)

public:
    // Raised when the manager disposes the window, when it closes immediately and when its close animation starts,
    // so twice for one close: listeners must take repeated calls.
    const DisposableAction<>& ClosedAction() const { return _closedAction; }

    bool CloseOthersOnOpen() const final { return _closeOthersOnOpen; }
    bool CanPool() const final { return _canPool; }
    bool CanClose() const final { return _canClose; }
    bool IsCreated() const final { return _isCreated; }
    // The buttons that close it.
    const std::vector<Handle<Button>>& CloseButtons() const { return _closeButtons; }

    Task<> PlayOpen() final;
    Task<> PlayClose() final;

    // Refreshing an open window in place: Dispose, then the window's Initialize with the new data, then PlayOpen.
    // Dispose runs OnDispose and drops the subscriptions; the group takes new ones afterwards.
    void Dispose();

    // For the window manager.
    void TryDispose() final;
    void TryDestroy() final;
    void ForceDestroy() final;
    void TryCloseImmediate() final;

protected:
    // Asks the manager once for the animated close of this window.
    virtual void Close();

    // Hooks for feature windows. Those that aren't empty here are called by an override first or last.
    virtual void OnAwake() {}
    virtual void OnDispose() {}
    virtual void OnOpenAnimationStart() {}
    // Skipped when the window began to close while it opened.
    virtual void OnOpenAnimationComplete() {}
    // Marks the window closed and raises ClosedAction.
    virtual void OnPlayClose();
    // A pooled window switches itself off and drops its subscriptions.
    virtual void OnCloseAnimationComplete();

    // The panel that the animation moves or scales; null for a window without one.
    const RectTransform* WindowRect() const { return _windowRectTransform.Get(); }

    Injected<IWindowManager> _windowManager;
    // The close-button listeners and whatever a feature window adds; closing drops them.
    CompositeDisposable _disposable;

private:
    friend class WindowManager;

    void Validate() const override;
    void OnCreated() final;
    void WireCloseButtons();
    void DropSubscriptions();

    DisposableAction<> _closedAction;
    bool _closeOthersOnOpen = true;
    bool _canPool = false;
    bool _canClose = true;
    bool _isCreated = false;
    Handle<RectTransform> _windowRectTransform;  // the panel that the animation moves or scales
    std::shared_ptr<BaseAnimationBehaviourPopup> _baseAnimationBehaviourPopup;
    std::vector<Handle<Button>> _closeButtons;
    Handle<AnimationPopupController> _animationController;
    bool _closed = false;
    bool _isPool = false;  // fixed when the object is made
    bool _areCloseButtonsWired = false;
    const Type* _registeredType = nullptr;  // what the manager registered it under, which its own close asks for
    int _openCount = 0;                     // tells a close that a later open has taken the window over
};

}  // namespace cr
