/*
 * Switches collectables and graffiti walls off and on for a script, or holds the script until a
 * collectable, a painting or a reward object changes. The switches walk the live lists once and
 * then let a frame pass, so an object that appears later is not touched. The waits share one
 * course: clear the flag and the old subscription, subscribe, and poll the flag that the listener
 * sets. Flag and subscription live in the instruction itself, so one instance serves one run at a
 * time.
 */
#include "scripting/instructions/event_instructions.h"

#include "framework/filters/unit_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/events/graffiti_fill_window.h"
#include "windows/events/graffiti_floating_view_ability.h"
#include "world/events/collectables/collectable_spot_abilities.h"
#include "world/events/launch/event_markers.h"
#include "world/events/rewards/reward_object.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {
namespace {

// The ability itself is the deactivator, so that an off and an on step cancel out.
void SwitchCollectables(bool on) {
    for (CollectableProcessAbility& collectable : Lifetime::GetList<CollectableProcessAbility>()) {
        if (on) {
            collectable.RemoveDeactivator(&collectable);
        } else {
            collectable.AddDeactivator(&collectable);
        }
    }
}

// The wall's unit is the deactivator of both its overlay and its taps.
void SwitchGraffities(bool on) {
    for (GraffitiActivatedMarker& marker : Lifetime::GetList<GraffitiActivatedMarker>()) {
        GameUnit& wall = marker.Unit();
        // The two abilities have unrelated pointer types, and a braced list needs a single one,
        // hence the casts to their common base.
        for (AbilityBase* ability : {static_cast<AbilityBase*>(wall.GetAbility<GraffitiFloatingViewAbility>()),
                                     static_cast<AbilityBase*>(wall.GetAbility<TapHandleAbility>())}) {
            // A wall may lack either ability; the other one is still switched.
            if (!ability) {
                continue;
            }
            if (on) {
                ability->RemoveDeactivator(&wall);
            } else {
                ability->AddDeactivator(&wall);
            }
        }
    }
}

// Scans the live collectables and returns the first whose identifier matches, so with duplicate
// ids the list order decides. One without an IdentificateAbility is passed over, and null means no
// match yet, which Wait takes as a reason to keep polling.
CollectableProcessAbility* FindCollectable(const std::string& id) {
    for (CollectableProcessAbility& collectable : Lifetime::GetList<CollectableProcessAbility>()) {
        const auto* identity = collectable.GetAbility<IdentificateAbility>();
        if (identity && identity->Identifier.Value == id) {
            return &collectable;
        }
    }
    return nullptr;
}

}  // namespace

DESCRIBE(DisableCollectables) {}

Routine DisableCollectables::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine DisableCollectables::Act() {
    SwitchCollectables(false);
    co_await NextFrame();
}

DESCRIBE(EnableCollectables) {}

Routine EnableCollectables::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine EnableCollectables::Act() {
    SwitchCollectables(true);
    co_await NextFrame();
}

DESCRIBE(DisableGraffities) {}

Routine DisableGraffities::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine DisableGraffities::Act() {
    SwitchGraffities(false);
    co_await NextFrame();
}

DESCRIBE(EnableGraffities) {}

Routine EnableGraffities::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine EnableGraffities::Act() {
    SwitchGraffities(true);
    co_await NextFrame();
}

DESCRIBE(CollectableProcessWait) {
    // The id is described here for both the start and the end wait, whose own descriptions are
    // empty.
    FIELD(id).Required();
}

DESCRIBE(WaitCollectableStartProcess) {}

DESCRIBE(WaitCollectableEndProcess) {}

Routine CollectableProcessWait::Wait(bool end) {
    // A flag left set by an earlier run would end this one at once.
    _hasProgress = false;
    _disposable.Dispose();
    Handle<CollectableProcessAbility> collectable;
    co_await Until([this, &collectable] {
        collectable = FindCollectable(id);
        return static_cast<bool>(collectable);
    });
    const DisposableAction<>& action = end ? collectable->ProcessEndAction : collectable->ProcessStartAction;
    // The listener drops its own subscription, so only the first firing counts.
    _disposable = action.AddListener(this, [this] {
        _hasProgress = true;
        _disposable.Dispose();
    });
    co_await Until([this] { return _hasProgress; });
    _disposable.Dispose();
}

DESCRIBE(WaitGraffitiStartPainting) {}

Routine WaitGraffitiStartPainting::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitGraffitiStartPainting::Act() {
    _hasProgress = false;
    _disposable.Dispose();
    co_await Until([this] { return _windowManager->TryGetWindow<GraffitiFillWindow>() != nullptr; });
    _disposable = _windowManager->TryGetWindow<GraffitiFillWindow>()->ProgressChangedAction.AddListener(
        this, [this](float progress) {
            // A report of zero leaves the subscription in place: after 0, 0 and 0.05 it is the
            // third that ends the wait.
            if (progress > 0) {
                _hasProgress = true;
                _disposable.Dispose();
            }
        });
    co_await Until([this] { return _hasProgress; });
    _disposable.Dispose();
}

DESCRIBE(WaitRewardObjectsChangedCountProcess) {
    FIELD(initCallback);
    FIELD(disposeCallback);
}

Routine WaitRewardObjectsChangedCountProcess::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitRewardObjectsChangedCountProcess::Act() {
    _hasProgress = false;
    // The composite is filled again below, so the code relies on it taking new subscriptions after
    // Dispose.
    _disposable.Dispose();
    // Both subscriptions share this callback, and whichever fires first drops the two together. At
    // least one of the flags must be on, as nothing else sets _hasProgress.
    const auto changed = [this] {
        _hasProgress = true;
        _disposable.Dispose();
    };
    if (initCallback) {
        _unitManager->AddInitializedCallback<RewardObject>(this, changed).AddTo(_disposable);
    }
    if (disposeCallback) {
        _unitManager->AddDisposedCallback<RewardObject>(this, changed).AddTo(_disposable);
    }
    co_await Until([this] { return _hasProgress; });
    _disposable.Dispose();
}

}  // namespace cr
