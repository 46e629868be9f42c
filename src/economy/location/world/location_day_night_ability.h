#pragma once

#include <map>
#include <vector>

#include "economy/location/location_unit.h"

namespace cr {

class DirectionalLight;
class Material;

// The light of the location: the sun's colour and angle, and the tint of the city's materials. The sky, the lit
// windows and the street lamps follow the sun's colour by themselves. Play keeps to the day; only the cheat brings on
// the night.
class LocationDayNightAbility : public Ability<LocationUnit> {
    REFLECTED(LocationDayNightAbility, Ability<LocationUnit>)

public:
    struct EnvironmentSettings {
        RECORD(EnvironmentSettings)

        Color lightColor = Color::White();
        // Euler angles in degrees.
        Vec3 lightRotation{0};
    };

    // Raised with true for the day, as the change begins.
    DisposableAction<bool> ChangeDayAction;
    bool IsDay = true;

    // True switches to the day, false to the night.
    void CheatChangeDayNight(bool isDay);

    void Validate() const override;

private:
    void OnActivated() override { DeactivateNight(); }
    void OnDeactivated() override { _disposable.Dispose(); }

    void DeactivateNight();
    void ActivateNight();
    // A change that is under way gives way to the new one where it stands.
    void ChangeTo(const EnvironmentSettings& settings, const std::function<Color(const Material&)>& tintOf);

    EnvironmentSettings _daySettings;
    EnvironmentSettings _nightSettings;
    Handle<DirectionalLight> _directionLight;
    float _transitionDuration = 3;
    Color _dayMaterialsColor = Color::White();
    std::vector<Material*> _materials;
    std::map<const Material*, Color> _nightMaterialsColors;
    CompositeDisposable _disposable;
};

}  // namespace cr
