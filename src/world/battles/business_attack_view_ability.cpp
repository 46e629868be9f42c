/*
 * Shows a sign in the interface over the business that a storage wave is aimed at. Construct finds
 * the location's storage battle, at once or when the location initializes, and Take subscribes to
 * its start and end. The start event carries the target, so each business compares it with itself;
 * the end event hides the sign if one was made.
 */
#include "world/battles/business_attack_view_ability.h"

#include "app/lifecycle/i_object_creator.h"
#include "economy/location/location_unit.h"
#include "framework/filters/unit_manager.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "windows/business/overlays/business_attack_canvas.h"
#include "world/battles/storage_battle_ability.h"

namespace cr {

DESCRIBE(BusinessAttackViewAbility) {
    FIELD(_viewTarget);
    FIELD(_layer).Required();
    FIELD(_viewPrefab);
}

void BusinessAttackViewAbility::Construct() {
    Base::Construct();
    if (auto* location = _unitManager->Get<LocationUnit>(); location && location->GetAbility<StorageBattleAbility>()) {
        Take(*location);
        return;
    }
    // The location may come up after its businesses.
    _unitManager->AddInitializedCallback<LocationUnit>(this, &BusinessAttackViewAbility::Take).AddTo(_disposable);
}

void BusinessAttackViewAbility::Take(LocationUnit& location) {
    auto* battle = location.GetAbility<StorageBattleAbility>();
    // A location without storage waves has nothing to hear, and a battle already taken must not be
    // subscribed to again, or each event would be handled twice.
    if (!battle || _storageBattleAbility) {
        return;
    }
    _storageBattleAbility = battle;
    battle->BattleStartedAction.AddListener(this, &BusinessAttackViewAbility::OnBattleStarted).AddTo(_disposable);
    battle->BattleEndedAction.AddListener(this, &BusinessAttackViewAbility::OnBattleEnded).AddTo(_disposable);
}

void BusinessAttackViewAbility::OnBattleStarted(Business* target) {
    if (target != &Unit()) {
        return;
    }
    if (!_viewInstance) {
        // With no interface root this wave passes without a sign; the next one aimed here tries
        // again.
        if (!_uiManager->Root()) {
            return;
        }
        RectTransform& layer = _uiManager->Root()->Layer(_layer);
        _viewInstance = _objectCreator->Instantiate(*_viewPrefab, &layer.GetTransform());
        _viewInstance->GetComponent<FloatingCanvas>()->Construct(_viewTarget.Get(), 0, 0);
    }
    _viewInstance->SetActiveView(true);
}

void BusinessAttackViewAbility::OnBattleEnded() {
    if (_viewInstance) {
        _viewInstance->SetActiveView(false);
    }
}

void BusinessAttackViewAbility::Dispose() {
    // Listeners go first, so a battle event cannot reach the view once it is destroyed.
    _disposable.Dispose();
    if (_viewInstance) {
        cr::Destroy(&_viewInstance->GetObject());
    }
    Base::Dispose();
}

}  // namespace cr
