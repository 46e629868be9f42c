#include "world/characters/overlays/health_bar_floating_canvas.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "ui/overlays/floating_canvas.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"

namespace cr {

DESCRIBE(HealthBarFloatingCanvas) {
    FIELD(_character).Optional();
    FIELD(_bar);
    FIELD(_delayedBar);
    FIELD(_levelText);
}

void HealthBarFloatingCanvas::OnFirstFrame() {
    if (_character && !_healthAbility) {
        Setup(*_character);
    }
}

void HealthBarFloatingCanvas::Setup(Character& character) {
    _disposable.Dispose();
    _character = character;
    _levelText->SetText(Format("lv.{0}", character.Level));
    _healthAbility = character.GetAbility<HealthAbility>();
    if (_healthAbility) {
        _healthAbility->ChangeAction.AddListener(this, &HealthBarFloatingCanvas::OnHealthChanged).AddTo(_disposable);
        _healthAbility->DeathAction.AddListener(this, [this] { GetObject().SetActive(false); }).AddTo(_disposable);
        OnHealthChanged();
        _delayedBar->SetFillAmount(_bar->FillAmount());
    }
    if (auto* canvas = GetComponent<FloatingCanvas>()) {
        canvas->Construct(&character.GetTransform(), 0, 0);
    }
}

void HealthBarFloatingCanvas::OnHealthChanged() {
    const float maxHealth = _healthAbility->MaxHealth();
    const float fill = maxHealth > 0 ? _healthAbility->Health() / maxHealth : 0;
    _bar->SetFillAmount(fill);
    KillTweens(*_delayedBar);
    TweenProperty(*_delayedBar, &Image::FillAmount, &Image::SetFillAmount, fill, 0.25f).SetDelay(0.25f);
}

}  // namespace cr
