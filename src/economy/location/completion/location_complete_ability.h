#pragma once

#include "economy/location/location_unit.h"

namespace cr {

class ILocationManager;
class ISceneManager;
class IWindowManager;

// Ends a location once all of its main quests are complete: it marks the location complete and opens the
// level-complete window, whose button moves on. It tests first when the location's start has finished, so that a
// restart on a finished location shows the window again, and then at every quest reward. The first location has
// none: its master quests end it.
class LocationCompleteAbility : public Ability<LocationUnit> {
    REFLECTED(LocationCompleteAbility, Ability<LocationUnit>)

private:
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }
    void OnQuestCompletes();

    Injected<IWindowManager> _windowManager;
    Injected<ILocationManager> _locationManager;
    Injected<ISceneManager> _sceneManager;
    CompositeDisposable _disposable;
};

}  // namespace cr
