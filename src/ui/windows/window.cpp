/*
 * Carries a window from creation through opening and closing, in step with its manager. PlayOpen
 * and PlayClose await the animation controller that OnCreated adds, with the hooks run before and
 * after it. An open and a close can overlap, so PlayOpen tests _closed and PlayClose tests
 * _openCount once the animation has ended.
 */
#include "ui/windows/window.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/rect_transform.h"
#include "ui/windows/animation/animation_popup_controller.h"
#include "ui/windows/animation/base_animation_behaviour_popup.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

DESCRIBE(Window) {
    FIELD(_closeOthersOnOpen);
    FIELD(_canPool);
    FIELD(_canClose);
    FIELD(_windowRectTransform).Optional();
    FIELD(_baseAnimationBehaviourPopup);
    FIELD(_closeButtons);
}

void Window::Validate() const {
    Require(!_baseAnimationBehaviourPopup || _windowRectTransform,
            "A window with an animation needs the panel that it moves: give WindowRectTransform");
}

void Window::OnCreated() {
    // Read once, so a later change of the manager's general switch doesn't alter whether closing
    // switches this object off or destroys it.
    _isPool = _windowManager->IsGeneralCanPool() && _canPool;
    _animationController = GetObject().AddComponent<AnimationPopupController>();
    _animationController->Initialize(_windowRectTransform, _baseAnimationBehaviourPopup);
    WireCloseButtons();
    OnAwake();
}

Task<> Window::PlayOpen() {
    OnOpenAnimationStart();
    ++_openCount;
    // The first open skips this, because _isCreated is still false. A later one has to undo what
    // the last close left: the closed mark and the inactive object.
    if (_isPool && _isCreated) {
        _closed = false;
        GetObject().SetActive(true);
        GetObject().SetAsLastSibling();
    }
    // Also after a feature's Dispose, so that a window refreshed in place still closes.
    if (!_areCloseButtonsWired) {
        WireCloseButtons();
    }
    _isCreated = true;
    co_await _animationController->Show();
    if (!_closed) {
        OnOpenAnimationComplete();
    }
}

Task<> Window::PlayClose() {
    OnPlayClose();
    // If the close starts at count 1 and an open raises it to 2 during the animation, the
    // comparison fails and the completion hook is skipped.
    const int opens = _openCount;
    co_await _animationController->Close();
    // A pooled window opened again meanwhile must stay on.
    if (_openCount == opens) {
        OnCloseAnimationComplete();
    }
}

void Window::Dispose() {
    OnDispose();
    DropSubscriptions();
}

void Window::TryDispose() {
    Dispose();
    _closedAction.Invoke();
}

void Window::TryDestroy() {
    if (!_isPool) {
        Destroy(&GetObject());
    }
}

void Window::ForceDestroy() {
    Destroy(&GetObject());
}

void Window::TryCloseImmediate() {
    if (_isPool) {
        GetObject().SetActive(false);
    }
    _closed = true;
    _closedAction.Invoke();
}

void Window::Close() {
    if (_closed) {
        return;
    }
    // Set before the manager is asked, so a second press during the close animation returns above.
    _closed = true;
    _windowManager->Close(_registeredType ? *_registeredType : GetType());
}

void Window::OnPlayClose() {
    _closed = true;
    _closedAction.Invoke();
}

void Window::OnCloseAnimationComplete() {
    if (_isPool) {
        GetObject().SetActive(false);
        DropSubscriptions();
    }
}

void Window::WireCloseButtons() {
    for (const Handle<Button>& button : _closeButtons) {
        if (button) {
            button->Clicked.AddListener(this, &Window::Close).AddTo(_disposable);
        }
    }
    _areCloseButtonsWired = true;
}

void Window::DropSubscriptions() {
    _disposable.Dispose();
    _areCloseButtonsWired = false;
}

}  // namespace cr
