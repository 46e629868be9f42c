#pragma once

#include <string>

#include "framework/units/unit.h"

namespace cr {

class BusinessConfig;
class ILocationManager;

// A business building of the location. Its abilities, on child objects, build, staff, run and show it; which of them
// are on is decided by its state (BusinessStateMachine).
class Business : public Unit<Business> {
    REFLECTED(Business, Unit<Business>)

public:
    // Set on the template; never changes.
    const cr::BusinessConfig* BusinessConfig = nullptr;

    // "Location/Businesses/<id>": the prefix of the saved records of the business's abilities, which are wiped with
    // the location's.
    std::string GetSaveKey() const;

private:
    Injected<ILocationManager> _locationManager;
};

}  // namespace cr
