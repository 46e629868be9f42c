#pragma once

#include "engine/core/disposable.h"
#include "engine/services/injected.h"
#include "engine/tasks/task.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class ISystemMessageManager;
class IWindowManager;
class InteractiveEventConfig;
class InteractiveEventsLaunchAbility;

// Tells the player with a toast that a city event has begun: the text "Events/<id>/Started" of the event that the
// launcher beside it starts. An event that begins while a window is open is told once the windows have closed, over
// the city where it happens, unless it is over by then.
class EventAnnouncementAbility : public Ability<GameUnit> {
    REFLECTED(EventAnnouncementAbility, Ability<GameUnit>)

private:
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }
    Task<> Announce(const InteractiveEventConfig* config);

    Injected<ISystemMessageManager> _systemMessageManager;
    Injected<IWindowManager> _windowManager;
    Handle<InteractiveEventsLaunchAbility> _launcher;
    CompositeDisposable _disposable;
};

}  // namespace cr
