/*
 * Decides when a perk may be used, by locking it and later letting go. Construct finds the perk
 * and waits for its first activation, which adds the lock. The subclasses find what they watch in
 * Initialize, then call Release from a damage event or from a check in each update.
 */
#include "world/characters/perks/perk_activators.h"

#include "world/characters/attack/selection_ability.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/perks/perk_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(PerkActivator) {}

void PerkActivator::Construct() {
    _perkAbility = GetComponentInParent<cr::PerkAbility>();
    if (!_perkAbility) {
        return;
    }
    _firstActivation = _perkAbility->PerkActivated.AddListener(this, &PerkActivator::OnFirstActivation);
}

void PerkActivator::OnFirstActivation(cr::PerkAbility& perk) {
    // Later activations do not lock again.
    _firstActivation.Dispose();
    InitializeActivator(perk);
}

void PerkActivator::InitializeActivator(cr::PerkAbility& perk) {
    perk.AddLocker(*this);
    perk.StateChanged.AddListener(this, &PerkActivator::UpdateActivator).AddTo(_disposable);
}

void PerkActivator::Release() {
    if (_perkAbility) {
        _perkAbility->RemoveLocker(*this);
    }
}

DESCRIBE(HealthPercentPerkActivator) {
    FIELD(_healthPercentEdge);
}

void HealthPercentPerkActivator::Initialize() {
    auto* perk = PerkAbility();
    _healthAbility = perk ? perk->GetAbility<HealthAbility>() : nullptr;
    if (_healthAbility) {
        _healthAbility->Damaged.AddListener(this, &HealthPercentPerkActivator::OnDamaged).AddTo(_disposable);
    }
}

void HealthPercentPerkActivator::OnDamaged(HealthAbility& health, const Damage&) {
    // The edge itself does not count: at 0.15, a blow that leaves 16 of 100 keeps the lock and one
    // that leaves 14 lets go. Later blows call Release again, which does nothing once the lock is
    // gone but succeeds if the perk was off before.
    if (health.NormalizedHealth < _healthPercentEdge) {
        Release();
    }
}

DESCRIBE(SelectEnemyPerkActivator) {
    FIELD(_attackRangeConfig).Required();
}

void SelectEnemyPerkActivator::Initialize() {
    auto* perk = PerkAbility();
    if (!perk) {
        return;
    }
    _selectionAbility = perk->GetAbility<SelectionAbility>();
    if (auto* stats = perk->GetAbility<StatsContainerAbility>()) {
        _attackRangeStat = stats->GetStatByConfig(_attackRangeConfig);
    }
}

void SelectEnemyPerkActivator::Dispose() {
    DisableUpdates();
    PerkActivator::Dispose();
}

void SelectEnemyPerkActivator::InitializeActivator(cr::PerkAbility& perk) {
    // The lock goes in before the updates start, since OnUpdate releases only once.
    PerkActivator::InitializeActivator(perk);
    EnableUpdates();
}

void SelectEnemyPerkActivator::OnUpdate() {
    if (!_selectionAbility || !_selectionAbility->SelectedCharacter || !_attackRangeStat) {
        return;
    }
    // The range is read each time, so modifiers added since count. A target exactly at the range
    // is within it.
    if (_selectionAbility->GetDistanceToTarget() > _attackRangeStat->Stat.GetValue()) {
        return;
    }
    // Once, whether or not the perk is on to be let go.
    DisableUpdates();
    Release();
}

DESCRIBE(StartPerkActivator) {}

}  // namespace cr
