/*
 * Opens the painting from a tap on the wall or on the floating view, and settles the wall when the
 * window reports completion. The listeners on the window live in _windowDisposable, which is
 * cleared by completion, by the window closing or by the next opening.
 */
#include "windows/events/graffiti_floating_view_ability.h"

#include "ui/windows/i_window_manager.h"
#include "windows/events/graffiti_fill_window.h"
#include "world/events/graffiti/graffiti_wall_abilities.h"
#include "world/events/launch/event_markers.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {

DESCRIBE(GraffitiFloatingViewAbility) {}

void GraffitiFloatingViewAbility::Initialize() {
    if (auto* tap = GetAbility<TapHandleAbility>()) {
        tap->TapHandledAction.AddListener(this, [this] { OpenPainting(); }).AddTo(_tapDisposable);
    }
}

void GraffitiFloatingViewAbility::Dispose() {
    _tapDisposable.Dispose();
    _windowDisposable.Dispose();
    EventFloatingViewAbility::Dispose();
}

void GraffitiFloatingViewAbility::OnViewCreated(GraffitiFloatingView& view) {
    view.Initialize([this] { OpenPainting(); });
}

// One listener at a time: a wall that is tapped again while its painting is open does not pay twice, and a painting
// that is given up leaves nothing behind.
Task<> GraffitiFloatingViewAbility::OpenPainting() {
    if (!IsActive()) {
        co_return;
    }
    const auto* enemy = GetAbility<GraffitiEnemySpriteAbility>();
    const auto* player = GetAbility<GraffitiPlayerSpriteAbility>();
    GraffitiFillWindow* window = co_await _windowManager->Open<GraffitiFillWindow>(
        {player ? player->Config : nullptr, enemy ? enemy->Config : nullptr});
    // The old listeners are dropped after the await rather than before it. When two taps both wait
    // for Open, the one that resumes later removes the listeners of the first, so OnPainted is not
    // subscribed twice.
    _windowDisposable.Dispose();
    if (!window) {
        co_return;
    }
    window->CompleteAction.AddListener(this, &GraffitiFloatingViewAbility::OnPainted).AddTo(_windowDisposable);
    window->ClosedAction().AddListener(this, [this] { _windowDisposable.Dispose(); }).AddTo(_windowDisposable);
}

// The listeners go first, so a further completion report cannot pay again. The painted marker is
// added before the activated one is removed, so the wall is not left without both in between.
void GraffitiFloatingViewAbility::OnPainted() {
    _windowDisposable.Dispose();
    if (auto* reward = GetAbility<GraffitiRewardAbility>()) {
        reward->SpawnReward();
    }
    Unit().AddAbility<GraffitiPaintedMarker>();
    Unit().RemoveAbility<GraffitiActivatedMarker>();
}

}  // namespace cr
