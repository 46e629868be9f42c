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

// An overlay over an event unit that is one button: a tap on it does what a tap on the unit does. Held at the screen's
// edge while the unit is out of sight, it points the way, and a tap flies the camera there instead.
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

// The spray can over a marked wall, which opens the painting.
class GraffitiFloatingView : public EventButtonFloatingView {
    REFLECTED(GraffitiFloatingView, EventButtonFloatingView)
};

// The hand over a collectable waiting to be picked up, which starts the pick-up.
class CollectableAttentionFloatingView : public EventButtonFloatingView {
    REFLECTED(CollectableAttentionFloatingView, EventButtonFloatingView)
};

// The bar over a gang car of what it can still take. A view without a bar only shows and hides. One with a button,
// held at the screen's edge while its car is out of sight, flies the camera to the car when tapped.
class GangAttackFloatingView : public FloatingView {
    REFLECTED(GangAttackFloatingView, FloatingView)

public:
    void SetActiveView(bool isActive) override;
    void SetBarValue(float value);

private:
    void OnCreated() override;

    Handle<AnimViewUIItem> _animator;
    Handle<Image> _healthBar;
    Handle<Button> _button;
};

// The bar over a patrol car of how close the suspect is to being set free.
class PoliceFloatingView : public GangAttackFloatingView {
    REFLECTED(PoliceFloatingView, GangAttackFloatingView)
};

// How far the pick-up of a collectable has come, with the collectable's icon.
class CollectableProgressFloatingView : public FloatingView {
    REFLECTED(CollectableProgressFloatingView, FloatingView)

public:
    void SetActiveView(bool isActive) override;
    void SetFill(float value);
    // Null keeps the template's icon.
    void SetIcon(const Sprite* icon);

private:
    Handle<Image> _iconImage;
    Handle<Image> _fillImage;
    Handle<AnimViewUIItem> _animator;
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
