/*
 * Creates the guards of an area and follows a raid through the deaths on both sides. SpawnGuards
 * clears the last block, lists the living workers and makes one guard per fighter with SpawnGuard,
 * which the preview shares. Each death shortens `_guards` or `_workers`; if the guards run out
 * first OnGuardsDied is raised, and if the workers do, the guards are let go without that event.
 * The status and battle abilities are looked up on activation, so it must come before SpawnGuards,
 * which otherwise finds no fighters and makes no guards.
 */
#include "world/areas/area_guard_ability.h"

#include <algorithm>

#include "app/lifecycle/i_object_creator.h"
#include "economy/business/workers/workers_extensions.h"
#include "engine/core/random.h"
#include "framework/filters/unit_manager.h"
#include "world/areas/area_config.h"
#include "world/areas/area_status_ability.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/location_area_battle_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/behaviours/return_to_spawn_point_behaviour.h"
#include "world/characters/character.h"
#include "world/characters/character_config.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(AreaGuardAbility) {
    FIELD(_healthStatConfig).Required();
    FIELD(_powerStatConfig).Required();
    FIELD(_spawnTarget);
    FIELD(_lineSize);
}

void AreaGuardAbility::OnActivated() {
    // A preview before any raid stands centred on the post too.
    _across = -(_lineSize / 2);
    _back = 0;
    _statusAbility = GetAbility<AreaStatusAbility>();
    _battleAbility = _unitManager->Get<LocationAreaBattleAbility>();
}

void AreaGuardAbility::SpawnGuards() {
    RemoveGuards();
    _across = -(_lineSize / 2);
    _back = 0;
    // The old subscriptions go before the workers are listed again; otherwise a worker who lived
    // through the last raid would report his death twice.
    _workersDisposable.Dispose();
    _workers.clear();
    for (Character& character : _unitManager->GetUnits<Character>()) {
        auto* health = character.GetAbility<HealthAbility>();
        if (WorkersExtensions::IsWorker(character) && health && health->IsAlive()) {
            _workers.emplace_back(character);
            health->Killed.AddListener(this, &AreaGuardAbility::OnWorkerKilled).AddTo(_workersDisposable);
        }
    }
    // Read once, so that the number of guards and each guard's share of the damage rest on the
    // same count.
    const int fighters = _battleAbility ? _battleAbility->CurrentMaxFighter() : 0;
    for (int i = 0; i < fighters; ++i) {
        SpawnGuard(fighters);
    }
}

Character* AreaGuardAbility::SpawnGuard(int fighters) {
    const auto& templates = Unit().AreaConfig->PossibleGuards;
    if (templates.empty() || !_spawnTarget) {
        return nullptr;
    }
    // Any positive health serves the preview, which may come before a fighter is known.
    const float damage = _battleAbility ? _battleAbility->GetHeroDamage() : 0;
    // The party's damage is split evenly, and a guard gets one to three shares as health: 300
    // damage and 3 fighters make a share of 100, so 100 to 300 health. With no fighters the share
    // is 1.
    const float share = fighters > 0 ? damage / static_cast<float>(fighters) : 1;
    const float health = GameRandom().Range(share, 3 * share);
    const float power = _statusAbility ? _statusAbility->GetCurrentEnemyPower() : 0;
    Character& guard = _objectCreator->Instantiate(*GameRandom().Pick(templates));
    guard.Group = Unit().AreaConfig->CharactersGroup;
    const Transform& spawn = *_spawnTarget;
    guard.SetPosition(spawn.Position() + spawn.Right() * (Spacing + static_cast<float>(_across)) -
                      spawn.Forward() * (Spacing + static_cast<float>(_back)));
    guard.GetTransform().SetRotation(spawn.Rotation());
    if (++_across == _lineSize / 2) {
        _across = -(_lineSize / 2);
        ++_back;
    }
    if (const auto* stats = guard.GetAbility<StatsContainerAbility>()) {
        // A guard whose template lacks one of the two stats keeps its own value for it.
        if (StatElement* element = stats->GetStatByConfig(_healthStatConfig)) {
            element->Stat.BaseValue = health;
        }
        if (StatElement* element = stats->GetStatByConfig(_powerStatConfig)) {
            element->Stat.BaseValue = power;
        }
    }
    if (auto* selection = guard.GetAbility<SelectionAbility>()) {
        selection->AddActivator(this);
    }
    if (auto* selectable = guard.GetAbility<SelectableAbility>()) {
        selectable->AddActivator(this);
    }
    guard.AddAbility<EnemyAbility>();
    if (auto* healthAbility = guard.GetAbility<HealthAbility>()) {
        healthAbility->Killed.AddListener(this, &AreaGuardAbility::OnGuardKilled).AddTo(_guardsDisposable);
    }
    _guards.emplace_back(guard);
    // Raised last, when the guard has its place, stats and abilities and is already in `_guards`,
    // so a listener sees it complete.
    OnGuardsSpawned.Invoke(guard);
    return &guard;
}

void AreaGuardAbility::OnGuardKilled(HealthAbility& health, const Damage&) {
    Character* guard = &health.Unit();
    // Handles whose character is gone are dropped as well, or they would keep the list from ever
    // becoming empty.
    std::erase_if(_guards, [guard](const Handle<Character>& h) { return !h || h.Get() == guard; });
    if (_guards.empty()) {
        // The list is empty by now, so this destroys nobody and only ends the subscriptions. It
        // comes before the event, so that a listener may spawn new guards without losing theirs.
        RemoveGuards();
        OnGuardsDied.Invoke();
    }
}

void AreaGuardAbility::OnWorkerKilled(HealthAbility& health, const Damage&) {
    Character* worker = &health.Unit();
    std::erase_if(_workers, [worker](const Handle<Character>& h) { return !h || h.Get() == worker; });
    if (!_workers.empty()) {
        return;
    }
    _workersDisposable.Dispose();
    // The guards stay in the world, but no longer fight nor can be fought.
    for (const Handle<Character>& guard : _guards) {
        if (auto* selectable = guard ? guard->GetAbility<SelectableAbility>() : nullptr) {
            selectable->AddDeactivator(this);
        }
        if (auto* selection = guard ? guard->GetAbility<SelectionAbility>() : nullptr) {
            selection->AddDeactivator(this);
        }
    }
    // With the subscriptions and the list gone, a later death among these guards can't raise
    // OnGuardsDied, and RemoveGuards no longer reaches them.
    _guardsDisposable.Dispose();
    _guards.clear();
}

// The preview guards join `_guards` and raise OnGuardsSpawned like real ones, and the next
// SpawnGuards or RemoveGuards destroys them. The fighters passed on affect only their health, not
// their number.
void AreaGuardAbility::SpawnGuardsPreview() {
    for (int i = 0; i < 5; ++i) {
        SpawnGuard(_battleAbility ? _battleAbility->CurrentMaxFighter() : 0);
    }
    for (const Handle<Character>& guard : _guards) {
        if (!guard) {
            continue;
        }
        if (auto* stay = guard->GetAbility<ReturnToSpawnPointBehaviour>()) {
            stay->AddDeactivator(this);
        }
        // SpawnGuard gives every guard this ability, so it can be taken off only afterwards.
        guard->RemoveAbility<EnemyAbility>();
    }
}

void AreaGuardAbility::RemoveGuards() {
    for (const Handle<Character>& guard : _guards) {
        if (guard) {
            guard->DestroyCharacter();
        }
    }
    _guards.clear();
    _guardsDisposable.Dispose();
}

}  // namespace cr
