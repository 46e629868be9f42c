#pragma once

#include <string>

#include "app/analytics/i_level_time_source.h"
#include "app/scenes/i_current_location.h"
#include "engine/core/disposable_action.h"
#include "ui/root/i_ui_root_source.h"

namespace cr {

class LocationConfig;

// Which location of the city is being played, for how long, and the move to the next.
class ILocationManager : public ICurrentLocation, public ILevelTimeSource, public IUIRootSource {
public:
    // Also the category of the records that a move wipes: SaveKey() + "/Workers".
    static std::string SaveKey() { return "Location"; }

    // 0 until the start-up work has run.
    virtual int CurrentLocationIndex() const = 0;
    virtual const LocationConfig& CurrentLocation() const = 0;

    // Notes that the location's goals are met. It stays the current one until StartNextLocation.
    virtual void CompleteCurrentLocation() = 0;
    // Wipes this location's records and loads the next, which after the last is the first.
    virtual void StartNextLocation() = 0;
    // Tells that the gameplay start has done the resets of a new location. Until then a restart treats the location
    // as new again.
    virtual void ConfirmLocationEntered() = 0;

    // At the end of StartNextLocation.
    DisposableAction<> OnLocationIndexChanged;
};

}  // namespace cr
