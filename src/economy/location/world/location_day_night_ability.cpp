/*
 * Moves the location's light between two settings with one tween for the sun's colour, one for its
 * rotation and one for each material's tint. Day and night share this path and differ in the
 * settings and in the function that picks the tint: one common colour by day, a colour per
 * material by night. All the tweens sit in one disposable, which each change and each deactivation
 * empties. The flag and the action follow once the tweens are started, without waiting for their
 * end.
 */
#include "economy/location/world/location_day_night_ability.h"

#include "engine/render/directional_light.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace cr {
namespace {

constexpr const char* TintProperty = "_TintColor";

}  // namespace

DESCRIBE(LocationDayNightAbility::EnvironmentSettings) {
    FIELD(lightColor);
    FIELD(lightRotation);
}

DESCRIBE(LocationDayNightAbility) {
    FIELD(IsDay);
    FIELD(_daySettings);
    FIELD(_nightSettings);
    FIELD(_directionLight);
    FIELD(_transitionDuration);
    FIELD(_dayMaterialsColor);
    FIELD(_materials);
    FIELD(_nightMaterialsColors);
}

void LocationDayNightAbility::CheatChangeDayNight(bool isDay) {
    isDay ? DeactivateNight() : ActivateNight();
}

void LocationDayNightAbility::Validate() const {
    for (const Material* material : _materials) {
        // The night looks its colours up with at(), which throws for a material without an entry.
        Require(_nightMaterialsColors.contains(material), "Every material needs its night colour");
    }
}

void LocationDayNightAbility::DeactivateNight() {
    ChangeTo(_daySettings, [this](const Material&) { return _dayMaterialsColor; });
    IsDay = true;
    ChangeDayAction.Invoke(true);
}

void LocationDayNightAbility::ActivateNight() {
    ChangeTo(_nightSettings, [this](const Material& material) { return _nightMaterialsColors.at(&material); });
    IsDay = false;
    ChangeDayAction.Invoke(false);
}

void LocationDayNightAbility::ChangeTo(const EnvironmentSettings& settings,
                                       const std::function<Color(const Material&)>& tintOf) {
    // Tweens left from the last change would go on writing the same colours and rotation as the
    // new ones.
    _disposable.Dispose();
    DirectionalLight& light = *_directionLight;
    TweenProperty(
        light, &DirectionalLight::Color, [](DirectionalLight& sun, Color color) { sun.Color = color; },
        settings.lightColor, _transitionDuration)
        .AddTo(_disposable);
    Transform& sun = light.GetTransform();
    TweenProperty(sun, &Transform::Rotation, &Transform::SetRotation, Euler(settings.lightRotation),
                  _transitionDuration)
        .AddTo(_disposable);
    for (Material* material : _materials) {
        TweenTo(
            this, [material] { return material->GetColor(TintProperty, Color::White()); },
            [material](Color tint) { material->SetColor(TintProperty, tint); }, tintOf(*material), _transitionDuration)
            .AddTo(_disposable);
    }
}

}  // namespace cr
