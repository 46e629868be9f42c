#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/core/disposable_action.h"
#include "ui/overlays/floating_view.h"
#include "world/game_unit/floating_view_ability.h"

namespace cr {

class AnimViewUIItem;
class Button;
class Image;
class Sprite;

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
class EventButtonFloatingViewAbility : public FloatingViewAbility<EventButtonFloatingView> {
    REFLECTED(EventButtonFloatingViewAbility, FloatingViewAbility<EventButtonFloatingView>)

public:
    DisposableAction<> Clicked;

private:
    void OnViewCreated(EventButtonFloatingView& view) override {
        view.Initialize([this] { Clicked.Invoke(); });
    }
};

}  // namespace cr
