#pragma once

namespace cr {

// A fighter for battles in tests, who walks and hits: 50 health unless a template that uses it sets "health".
inline const char* const TestFighter =
    R"({ "params": { "health": 50 }, "Character": {}, "children": [
    { "name": "stats", "StatsContainerAbility": {}, "children": [
        { "repeat": [["health", "$health"], ["damage", 10], ["attack_rate", 0.5], ["attack_range", 30],
                     ["crit_chance", 0], ["crit_multiplier", 1], ["move_speed", 2]],
          "StatElement": { "Config": "$item.0", "Stat": { "BaseValue": "$item.1" } } } ] },
    { "name": "health", "HealthAbility": { "HealthConfig": "health" } },
    { "name": "selectable", "SelectableAbility": {} }, { "name": "selection", "SelectionAbility": {} },
    { "name": "walk", "MoveToTargetAbility": { "SpeedStatConfig": "move_speed" } },
    { "name": "attack", "AttackAbility": { "DamageConfig": "damage", "AttackRateConfig": "attack_rate",
        "AttackRangeConfig": "attack_range", "CritChanceConfig": "crit_chance", "CritMultiplierConfig": "crit_multiplier",
        "MoveSpeedConfig": "move_speed", "PreAttackDelay": 0.3, "PostAttackDelay": 0.7, "attack360degree": true } },
    { "name": "death", "DeathAbility": { "AbilitisToDeactivate": ["selection", "attack", "selectable"] } },
    { "name": "brain", "BehaviourGroupAbility": {}, "children": [
        { "name": "idle", "IdleBehaviour": {} },
        { "name": "fight", "AttackBehaviour": { "attackRangeConfig": "attack_range", "rotateToTarget": false },
          "CanAttackBehaviourActivator": { "attackRangeConfig": "attack_range" }, "HealthActivator": {} } ] } ] })";

}  // namespace cr
