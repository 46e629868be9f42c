#pragma once

#include "engine/core/disposable.h"
#include "engine/services/injected.h"
#include "world/events/views/event_floating_views.h"
#include "world/game_unit/floating_view_ability.h"

namespace cr {

class IWindowManager;

// The spray can over a marked wall. A tap on the wall or on the can opens the painting; when it is done the wall
// pays, and shows the player's picture instead of the rival one.
class GraffitiFloatingViewAbility : public EventFloatingViewAbility<GraffitiFloatingView> {
    REFLECTED(GraffitiFloatingViewAbility, EventFloatingViewAbility<GraffitiFloatingView>)

private:
    void Initialize() override;
    void Dispose() override;
    void OnViewCreated(GraffitiFloatingView& view) override;
    Task<> OpenPainting();
    void OnPainted();

    Injected<IWindowManager> _windowManager;
    CompositeDisposable _windowDisposable;
    CompositeDisposable _tapDisposable;
};

}  // namespace cr
