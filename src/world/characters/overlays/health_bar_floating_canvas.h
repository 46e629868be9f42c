#pragma once

#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "world/characters/overlays/character_floating_view_ability.h"

namespace cr {

class Character;
class HealthAbility;
class Image;
class Label;

// A fighter's level and health over its head. The bar drops with each blow at once, a trailing bar follows it a
// moment later, and the whole goes when the fighter is killed.
class HealthBarFloatingCanvas : public Component {
    REFLECTED(HealthBarFloatingCanvas, Component)

public:
    // Follows the character's health from now on; its owner has put the overlay over the character.
    void Setup(Character& character);
    // Its owner shows it while the owner is on; a killed fighter's stays hidden.
    void SetActiveView(bool isActive);

private:
    void OnDestroyed() override { _disposable.Dispose(); }
    void Redraw();
    float Fill() const;

    Handle<Image> _bar;
    Handle<Image> _delayedBar;
    Handle<Label> _levelText;

    Handle<Character> _character;
    Handle<HealthAbility> _healthAbility;
    Tween _delayedTween;
    CompositeDisposable _disposable;
};

// Gives a fighter its health bar.
class HealthBarFloatingViewAbility : public CharacterFloatingViewAbility<HealthBarFloatingCanvas> {
    REFLECTED(HealthBarFloatingViewAbility, CharacterFloatingViewAbility<HealthBarFloatingCanvas>)

private:
    void OnViewCreated(HealthBarFloatingCanvas& view) override { view.Setup(Unit()); }
};

}  // namespace cr
