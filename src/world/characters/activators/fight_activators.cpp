/*
 * Three tests of a fighter's state, each ending in ActivateAbility or DeactivateAbility. The reach
 * test polls the selection and the attack range in every update. The enemy test keeps a list,
 * filled as characters initialize and trimmed when they are killed or disposed, and decides again
 * when the list, an enemy's selectable or the fighter's own selection changes. The radius
 * condition adds polling, since distances change without any of those events. The life test looks
 * once at the start and again at a kill.
 */
#include "world/characters/activators/fight_activators.h"

#include <algorithm>

#include "world/characters/attack/selection_ability.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/stats/stat_element.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(CanAttackBehaviourActivator) {
    FIELD(_attackRangeConfig).Required();
}

void CanAttackBehaviourActivator::OnInitialize() {
    Character& character = GetUnit<Character>();
    _selectionAbility = character.GetAbility<SelectionAbility>();
    const auto* stats = character.GetAbility<StatsContainerAbility>();
    StatElement* range = stats ? stats->GetStatByConfig(_attackRangeConfig) : nullptr;
    Require(_selectionAbility && range, "The character has no selection or no attack range");
    // Keeps a pointer to the stat itself, not its value, so a range that changes later is seen by
    // the next update.
    _attackRange = &range->Stat;
    EnableUpdates();
}

void CanAttackBehaviourActivator::OnUpdate() {
    // The distance is asked for only once the selection is active and holds a character.
    const bool inReach = _selectionAbility->IsActive() && _selectionAbility->SelectedCharacter &&
                         _selectionAbility->GetDistanceToTarget() <= _attackRange->GetValue();
    if (inReach) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

DESCRIBE(HasEnemiesActivator) {
    FIELD(_useRadiusCondition);
    FIELD(_radius);
}

void HasEnemiesActivator::OnConstruct() {
    _unit = GetUnit<Character>();
    _selectionAbility = _unit->GetAbility<SelectionAbility>();
    Require(_selectionAbility, "The character has no SelectionAbility");
    _selectionAbility->Activated.AddListener(this, &HasEnemiesActivator::Decide).AddTo(_disposable);
    _selectionAbility->Deactivated.AddListener(this, &HasEnemiesActivator::Decide).AddTo(_disposable);
}

void HasEnemiesActivator::OnInitialize() {
    Decide();
    if (_useRadiusCondition) {
        EnableUpdates();
    }
}

void HasEnemiesActivator::OnDispose() {
    DisableUpdates();
    _disposable.Dispose();
    _enemies.clear();
}

void HasEnemiesActivator::OnInitialized(Character& character) {
    // Without _unit there is no group to compare with. A character of the same group, or one that
    // can't be selected, never enters the list.
    if (!_unit || character.Group == _unit->Group || !character.GetAbility<SelectableAbility>()) {
        return;
    }
    // A character reported twice must not be listed twice: Forget erases a single entry, and the
    // other would go on counting.
    const bool isKnown =
        std::ranges::any_of(_enemies, [&](const auto& enemy) { return enemy->Character == &character; });
    if (isKnown) {
        return;
    }
    // Each Enemy has its own allocation, so this reference and the Listeners inside it stay put
    // when the vector grows.
    auto& enemy = *_enemies.emplace_back(std::make_unique<Enemy>());
    enemy.Character = character;
    if (auto* health = character.GetAbility<HealthAbility>()) {
        health->Killed.AddListener(this, [this, &character] { Forget(character); }).AddTo(enemy.Listeners);
    }
    auto* selectable = character.GetAbility<SelectableAbility>();
    selectable->Activated.AddListener(this, &HasEnemiesActivator::Decide).AddTo(enemy.Listeners);
    selectable->Deactivated.AddListener(this, &HasEnemiesActivator::Decide).AddTo(enemy.Listeners);
    Decide();
}

void HasEnemiesActivator::Forget(const Character& character) {
    const auto found =
        std::ranges::find_if(_enemies, [&](const auto& enemy) { return enemy->Character == &character; });
    // A killed character is forgotten at once, so its later disposal finds no entry and ends here.
    if (found == _enemies.end()) {
        return;
    }
    (*found)->Listeners.Dispose();
    _enemies.erase(found);
    Decide();
}

bool HasEnemiesActivator::Counts(const Enemy& enemy) const {
    const Character* character = enemy.Character.Get();
    const auto* selectable = character ? character->GetAbility<SelectableAbility>() : nullptr;
    if (!selectable || !selectable->IsActive()) {
        return false;
    }
    // The bound is inclusive: with a radius of 10, an enemy at 10 counts and one at 10.5 does not.
    // Without the condition, distance plays no part.
    return !_useRadiusCondition || glm::distance(character->Position(), _unit->Position()) <= _radius;
}

void HasEnemiesActivator::Decide() {
    const bool isOn = _selectionAbility && _selectionAbility->IsActive() &&
                      std::ranges::any_of(_enemies, [this](const auto& enemy) { return Counts(*enemy); });
    if (isOn) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

DESCRIBE(HealthActivator) {}

void HealthActivator::OnInitialize() {
    _healthAbility = GetUnit<Character>().GetAbility<HealthAbility>();
    Require(_healthAbility, "The character has no HealthAbility");
    _healthAbility->Killed.AddListener(this, &HealthActivator::Decide).AddTo(_disposable);
    Decide();
}

void HealthActivator::Decide() {
    if (_healthAbility->IsAlive()) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

}  // namespace cr
