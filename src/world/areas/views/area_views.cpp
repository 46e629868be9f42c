/*
 * Links areas and their battle grounds to what the player sees and taps. A tap on an area passes
 * through its tap ability to the raid view, while a tap on a ground reaches the raid view
 * directly; both end in OpenRaid, which decides whether the window may open. Separate abilities
 * show the roof, keep a floating marker over a ground, and answer taps with a message while a
 * battle is active.
 */
#include "world/areas/views/area_views.h"

#include "app/lifecycle/i_object_creator.h"
#include "engine/localization/localized_string.h"
#include "engine/physics/collider.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_layer_config.h"
#include "ui/root/ui_root.h"
#include "ui/toasts/i_system_message_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/area_floating_canvas.h"
#include "windows/areas/area_raid_window.h"
#include "world/areas/area_raid_ability.h"
#include "world/battles/base_battle_ability.h"
#include "world/camera/focus_ability.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {

DESCRIBE(AreaTapHandleAbility) {
    FIELD(_collider).Optional();
}

void AreaTapHandleAbility::OnTap() {
    // The collider is optional, so switching it off cannot be the only gate; this check also
    // covers taps that arrive by another way.
    if (IsActive()) {
        OnTapHandled.Invoke();
    }
}

void AreaTapHandleAbility::EnableCollider(bool enabled) {
    if (_collider) {
        _collider->SetEnabled(enabled);
    }
}

DESCRIBE(AreaRaidViewAbility) {}

void AreaRaidViewAbility::Initialize() {
    Base::Initialize();
    _tapHandleAbility = GetAbility<AreaTapHandleAbility>();
}

void AreaRaidViewAbility::OnActivated() {
    if (_tapHandleAbility) {
        // A tap on the area itself does not move the camera, so OpenRaid is asked to focus the
        // ground. The subscriptions end with OnDeactivated.
        _tapHandleAbility->OnTapHandled.AddListener(this, [this] { OpenRaid(true); }).AddTo(_disposable);
    }
    // The marker over a ground taps the ground, whose focus flies there by itself.
    if (auto* raid = GetAbility<AreaRaidAbility>()) {
        for (GameUnit* ground : raid->SquadBattles()) {
            if (auto* tap = ground ? ground->GetAbility<TapHandleAbility>() : nullptr) {
                tap->TapHandledAction.AddListener(this, [this] { OpenRaid(false); }).AddTo(_disposable);
            }
        }
    }
}

void AreaRaidViewAbility::OpenRaid(bool isFocusNeeded) {
    const auto* raid = GetAbility<AreaRaidAbility>();
    // Closing the window would send both squads of the running raid home.
    if (!IsActive() || !raid || raid->IsInAttack() || !raid->GetSquadBattle()) {
        return;
    }
    if (auto* focus = raid->GetSquadBattle()->GetAbility<FocusAbility>(); focus && isFocusNeeded) {
        focus->Focus(-1, true, true);
    }
    _windowManager->Open<AreaRaidWindow>(AreaRaidWindow::Payload{Unit()});
}

DESCRIBE(AreaRoofAbility) {
    FIELD(_roof).Optional();
}

void AreaRoofAbility::OnActivated() {
    if (_roof) {
        _roof->SetActive(true);
    }
}

void AreaRoofAbility::OnDeactivated() {
    if (_roof) {
        _roof->SetActive(false);
    }
}

DESCRIBE(RaidSquadFloatingViewAbility) {
    FIELD(_layer).Required();
    FIELD(_viewPrefab);
    FIELD(_viewTarget);
}

void RaidSquadFloatingViewAbility::OnActivated() {
    // The marker is made on the first activation that finds a UI root. If there is none yet,
    // nothing is made and the next activation tries again; a unit being destroyed gets no new
    // marker.
    if (!_viewInstance && _uiManager->Root() && !Unit().GetObject().IsBeingDestroyed()) {
        RectTransform& layer = _uiManager->Root()->Layer(_layer);
        _viewInstance = _objectCreator->Instantiate(*_viewPrefab, &layer.GetTransform());
        // The canvas gets its target before Setup hands the unit to the view.
        _viewInstance->GetComponent<FloatingCanvas>()->Construct(_viewTarget.Get(), 0, 0);
        _viewInstance->Setup(Unit());
    }
    // Reached on later activations too, so a marker that was hidden is tied to its target again
    // before it is shown.
    if (_viewInstance) {
        _viewInstance->GetComponent<FloatingCanvas>()->Construct(_viewTarget.Get(), 0, 0);
        _viewInstance->SetActiveView(true);
    }
}

void RaidSquadFloatingViewAbility::OnDeactivated() {
    if (_viewInstance) {
        _viewInstance->SetActiveView(false);
    }
}

// The marker lives as long as its ground.
void RaidSquadFloatingViewAbility::Destroy() {
    // The marker hangs under a UI layer, not under the ground, so destroying the ground would not
    // take it along.
    if (_viewInstance) {
        // The namespace is needed because the member function Destroy hides the free one.
        cr::Destroy(&_viewInstance->GetObject());
    }
    Base::Destroy();
}

DESCRIBE(ShowCantAttackSquadBattleAbility) {}

void ShowCantAttackSquadBattleAbility::Initialize() {
    Base::Initialize();
    _battleAbility = Lifetime::GetCached<BaseBattleAbility>();
}

void ShowCantAttackSquadBattleAbility::OnActivated() {
    // A tap and an attempt to focus are separate events, and a ground may have either ability or
    // both.
    if (auto* tap = GetAbility<TapHandleAbility>()) {
        tap->TapHandledAction.AddListener(this, &ShowCantAttackSquadBattleAbility::Show).AddTo(_disposable);
    }
    if (auto* focus = GetAbility<FocusAbility>()) {
        focus->TryStartFocusAction.AddListener(this, &ShowCantAttackSquadBattleAbility::Show).AddTo(_disposable);
    }
}

void ShowCantAttackSquadBattleAbility::Show() {
    // The listeners stay on while the ability is active, so the battle is checked at the moment of
    // the tap. Without a battle ability no message appears.
    if (_battleAbility && _battleAbility->BattleActive()) {
        _systemMessageManager->CreateAttantionMessage(Translate(KEY_LOCALIZE_CANT_ATTACK));
    }
}

}  // namespace cr
