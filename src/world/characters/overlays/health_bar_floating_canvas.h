#pragma once

#include "engine/scene/component.h"

namespace cr {

class Character;
class HealthAbility;
class Image;
class Label;

// A character's level and health over its head: the bar drops at a blow, and a trailing bar follows it a moment
// later. It goes when the character is knocked out. Set on a character by Setup, or by its _character field.
class HealthBarFloatingCanvas : public Component {
    REFLECTED(HealthBarFloatingCanvas, Component)

public:
    void Setup(Character& character);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    void OnHealthChanged();

    Handle<Character> _character;
    Handle<HealthAbility> _healthAbility;
    Handle<Image> _bar;
    Handle<Image> _delayedBar;
    Handle<Label> _levelText;
    CompositeDisposable _disposable;
};

}  // namespace cr
