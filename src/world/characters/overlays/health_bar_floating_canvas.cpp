/*
 * Draws a fighter's level and health with a label and two fill images. Setup ties the overlay to
 * one character and listens to its health ability. From then on each Changed event runs Redraw,
 * which reads the share of health afresh, and Killed hides the whole object.
 */
#include "world/characters/overlays/health_bar_floating_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"

namespace cr {
namespace {

constexpr float TrailDelay = 0.25f;
constexpr float TrailSeconds = 0.25f;

}  // namespace

DESCRIBE(HealthBarFloatingCanvas) {
    FIELD(_bar);
    FIELD(_delayedBar);
    FIELD(_levelText);
}

DESCRIBE(HealthBarFloatingViewAbility) {}

void HealthBarFloatingCanvas::Setup(Character& character) {
    // Drops the listeners of an earlier Setup, so that the bar does not follow two characters.
    _disposable.Dispose();
    _character = character;
    // A fighter without a level of its own has none to tell.
    _levelText->GetObject().SetActive(character.Level > 0);
    _levelText->SetText(Format("lv.{0}", character.Level));
    _healthAbility = character.GetAbility<HealthAbility>();
    if (_healthAbility) {
        _healthAbility->Changed.AddListener(this, [this](HealthAbility&) { Redraw(); }).AddTo(_disposable);
        _healthAbility->Killed.AddListener(this, [this](HealthAbility&, const Damage&) { SetActiveView(false); })
            .AddTo(_disposable);
        // Both bars are set outright, so a new overlay opens at the current health without a
        // trail.
        _bar->SetFillAmount(Fill());
        _delayedBar->SetFillAmount(Fill());
    }
}

void HealthBarFloatingCanvas::SetActiveView(bool isActive) {
    GetObject().SetActive(isActive && (!_healthAbility || _healthAbility->IsAlive()));
}

// The share of health left. A fighter whose health is not set, or is endless, is whole.
float HealthBarFloatingCanvas::Fill() const {
    const float share = _healthAbility->NormalizedHealth;
    // The NaN test is needed because clamp would let a NaN through.
    return std::isnan(share) ? 1 : std::clamp(share, 0.0f, 1.0f);
}

void HealthBarFloatingCanvas::Redraw() {
    const float fill = Fill();
    _bar->SetFillAmount(fill);
    // A new blow replaces the pending trail, which waits its delay again and heads for the newest
    // fill.
    _delayedTween.Kill();
    _delayedTween =
        TweenProperty(*_delayedBar, &Image::FillAmount, &Image::SetFillAmount, fill, TrailSeconds).SetDelay(TrailDelay);
}

}  // namespace cr
