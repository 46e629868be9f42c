#pragma once

#include <functional>

#include "engine/core/disposable_action.h"
#include "engine/core/handle.h"
#include "engine/tasks/task.h"
#include "ui/overlays/floating_view.h"
#include "ui/root/i_ui_manager.h"
#include "world/game_unit/floating_view_ability.h"

namespace cr {

class AnimViewUIItem;
class Button;
class Image;
class Sprite;

// The overlay of an event spot or car, made the first time it shows: a spot that is never used needs none, and an
// event may begin while its scene stands and before the location's UI root does, when the overlay waits for it.
template <class T>
class EventFloatingViewAbility : public FloatingViewAbility<T> {
    REFLECTED_TEMPLATE(EventFloatingViewAbility, FloatingViewAbility<T>) {}

protected:
    void OnActivated() override {
        if (_uiManager->Root()) {
            _isMade = true;
            FloatingViewAbility<T>::OnActivated();
        } else {
            ShowOnceRooted();
        }
    }
    void OnDeactivated() override {
        if (_isMade) {
            FloatingViewAbility<T>::OnDeactivated();
        }
    }

private:
    Task<> ShowOnceRooted() {
        co_await Until([this] { return _uiManager->Root() != nullptr; });
        if (this->IsActive() && !_isMade) {
            OnActivated();
        }
    }

    Injected<IUIManager> _uiManager;
    bool _isMade = false;
};

// An overlay over an event spot that is one button: a tap on it does what a tap on the spot does.
class EventButtonFloatingView : public FloatingView {
    REFLECTED(EventButtonFloatingView, FloatingView)

public:
    void Initialize(std::function<void()> clickCallback) { _clickCallback = std::move(clickCallback); }
    void SetActiveView(bool isActive) override;

private:
    void OnCreated() override;

    Handle<AnimViewUIItem> _animator;
    Handle<Button> _button;
    std::function<void()> _clickCallback;
};

// An overlay with a filling bar and an icon: the tap health of an event car, the progress of a pick-up.
class EventBarFloatingView : public FloatingView {
    REFLECTED(EventBarFloatingView, FloatingView)

public:
    void SetActiveView(bool isActive) override;
    void SetBarValue(float value);
    // Null keeps the template's icon.
    void SetIcon(const Sprite* icon);

private:
    Handle<AnimViewUIItem> _animator;
    Handle<Image> _fillImage;
    Handle<Image> _iconImage;
};

// A button over a game unit that calls the player to act on it; a click raises Clicked.
class EventButtonFloatingViewAbility : public EventFloatingViewAbility<EventButtonFloatingView> {
    REFLECTED(EventButtonFloatingViewAbility, EventFloatingViewAbility<EventButtonFloatingView>)

public:
    DisposableAction<> Clicked;

private:
    void OnViewCreated(EventButtonFloatingView& view) override {
        view.Initialize([this] { Clicked.Invoke(); });
    }
};

}  // namespace cr
