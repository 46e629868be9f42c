#pragma once

#include "ui/overlays/floating_view.h"
#include "world/events/views/event_floating_views.h"

namespace cr {

class AnimViewUIItem;

// The sign over the garage, so that a player finds the cars and the scouting map in the city.
class GarageFloatingView : public FloatingView {
    REFLECTED(GarageFloatingView, FloatingView)

public:
    void SetActiveView(bool isActive) override;

private:
    Handle<AnimViewUIItem> animator;
};

// Shows the garage's sign while it is on.
class GarageFloatingViewAbility : public EventFloatingViewAbility<GarageFloatingView> {
    REFLECTED(GarageFloatingViewAbility, EventFloatingViewAbility<GarageFloatingView>)

private:
    void OnViewCreated(GarageFloatingView& /*view*/) override {}
};

}  // namespace cr
