/*
 * Checks when perks go off and what they do, on small fighters built from text instead of the
 * game's content. A perk waits behind activators, which act as locks: once they are open it winds
 * up for about half a second, takes effect and returns to rest. Tests open the locks by dealing
 * damage or placing enemies, then wait just short of or just past the wind-up and read health,
 * effects or the state of abilities. Spawn makes a character that can be chosen as a target, and
 * Fight makes it look for enemies and attack.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"
#include "world/characters/attack/attack_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character_config.h"
#include "world/characters/cosmetics/rotate_ability.h"
#include "world/characters/effects/character_effect.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/perks/perk_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// A fighter with one perk, which the test gives with its activators.
std::string Fighter(std::string_view perk) {
    // Doubled braces are literal ones for Format, and {0} takes the perk's text. The repeat block
    // turns each pair into a stat, so "health" starts at 100 and "damage" at 10. Luck serves as
    // the crit chance and is 0, which keeps the health sums in the tests exact. The "rate" stat
    // does double duty as attack rate and crit multiplier.
    return Format(R"({{ "Character": {{}}, "NavAgent": {{ "enabled": false }}, "children": [
        {{ "name": "stats", "StatsContainerAbility": {{}}, "children": [
            {{ "repeat": [["health", 100], ["damage", 10], ["rate", 2], ["range", 3], ["luck", 0], ["speed", 5]],
               "StatElement": {{ "Config": "$item.0", "Stat": {{ "BaseValue": "$item.1" }} }} }} ] }},
        {{ "HealthAbility": {{ "HealthConfig": "health" }} }}, {{ "SelectableAbility": {{}} }},
        {{ "SelectionAbility": {{}} }}, {{ "EffectsContainerAbility": {{}} }}, {{ "RotateAbility": {{}} }},
        {{ "name": "walk", "MoveToTargetAbility": {{ "SpeedStatConfig": "speed" }} }},
        {{ "name": "attack", "AttackAbility": {{ "DamageConfig": "damage", "AttackRateConfig": "rate",
            "AttackRangeConfig": "range", "CritChanceConfig": "luck", "CritMultiplierConfig": "rate",
            "MoveSpeedConfig": "speed" }} }},
        {{ "Animator": {{}} }}, {{ "AnimationAbility": {{}} }},
        {{ "name": "perk", {0} }} ] }})",
                  perk);
}

class PerksTest : public EngineTest {
protected:
    // The tests lean on the differences between these fighters. A HealthPercentEdge of 1 lets the
    // first scratch open the lock, while the default needs health to fall below 15 of 100. The
    // "waiting" fighter has a lock that stays shut in these tests, so it serves as a plain ally or
    // target whose perk does not interfere.
    void SetUp() override {
        LoadContent({{"perks.jsonc", R"({ "$assets": {
                "ours": { "$type": "CharactersGroup" }, "theirs": { "$type": "CharactersGroup" },
                "health": { "$type": "StatConfig" }, "damage": { "$type": "StatConfig" }, "rate": { "$type": "StatConfig" },
                "range": { "$type": "StatConfig" }, "luck": { "$type": "StatConfig" }, "speed": { "$type": "StatConfig" } } })"},
                     {"templates/stun.jsonc", R"({ "CharacterEffect": {}, "children": [ { "StunEffect": {} } ] })"},
                     {"templates/boost.jsonc", R"({ "name": "boost", "CharacterEffect": {} })"},
                     {"templates/healer.jsonc", Fighter(R"("HealPerkAbility": { "AbilitiesToDeacitave": ["attack"] },
                "children": [ { "HealthPercentPerkActivator": {} } ])")},
                     {"templates/careful_healer.jsonc", Fighter(R"("HealPerkAbility": {}, "children": [
                { "HealthPercentPerkActivator": {} }, { "SelectEnemyPerkActivator": { "AttackRangeConfig": "range" } } ])")},
                     {"templates/stunner.jsonc", Fighter(R"("StunEnemyPerkAbility": { "StunEffect": "@stun" },
                "children": [ { "SelectEnemyPerkActivator": { "AttackRangeConfig": "range" } } ])")},
                     {"templates/tough.jsonc", Fighter(R"("IncomeDamageModifierPerkAbility": {},
                "children": [ { "HealthPercentPerkActivator": { "HealthPercentEdge": 1 } } ])")},
                     {"templates/leader.jsonc", Fighter(R"("BuffAlliesPerkAbility": { "Effects": ["@boost"] },
                "children": [ { "HealthPercentPerkActivator": { "HealthPercentEdge": 1 } } ])")},
                     {"templates/waiting.jsonc",
                      Fighter(R"("HealPerkAbility": {}, "children": [ { "StartPerkActivator": {} } ])")}});
    }

    // The side is set before the first step, so the character already belongs to it when others
    // start looking for enemies. It is made selectable here but does not fight until it is passed
    // to Fight.
    Character& Spawn(std::string_view kind, std::string_view side, Vec3 position = Vec3(0)) {
        Character& character = Instantiate(*GameContent().Template(kind).GetComponent<Character>());
        character.Group = &GameContent().Get<CharactersGroup>(side);
        character.SetPosition(position);
        character.GetAbility<SelectableAbility>()->AddActivator(&_fight);
        Step();
        return character;
    }
    void Fight(Character& character) {
        character.GetAbility<SelectionAbility>()->AddActivator(&_fight);
        character.GetAbility<AttackAbility>()->AddActivator(&_fight);
    }

    static HealthAbility& HealthOf(const Character& character) { return *character.GetAbility<HealthAbility>(); }
    static PerkAbility& PerkOf(const Character& character) { return *character.GetAbility<PerkAbility>(); }

    // The one holder for all activators and deactivators of these tests; removing needs the same
    // object that was added.
    Object _fight;
};

TEST_F(PerksTest, AHealComesHalfASecondAfterABlowLeavesTooLittleHealthAndOnlyOnce) {
    Character& healer = Spawn("healer", "ours");
    Fight(healer);
    // Leaves exactly 15 health, which is not yet low enough. The next point of damage leaves 14
    // and starts the wind-up, during which the fighter's own attack is held off.
    HealthOf(healer).Damage({.Amount = 85});
    EXPECT_EQ(PerkOf(healer).State(), AbilityState::None);
    HealthOf(healer).Damage({.Amount = 1});
    EXPECT_EQ(PerkOf(healer).State(), AbilityState::PreAttack);
    EXPECT_FALSE(healer.GetAbility<AttackAbility>()->IsActive());
    Wait(0.45);
    // At 0.45 seconds nothing has been healed; by 0.55 the heal has added 50, from 14 to 64.
    EXPECT_FLOAT_EQ(HealthOf(healer).Health(), 14);
    Wait(0.1);
    EXPECT_FLOAT_EQ(HealthOf(healer).Health(), 64);
    Wait(0.5);
    EXPECT_EQ(PerkOf(healer).State(), AbilityState::None);
    EXPECT_TRUE(healer.GetAbility<AttackAbility>()->IsActive());
    // Takes health from 64 to 4, well under the edge, yet no second heal comes.
    HealthOf(healer).Damage({.Amount = 60});
    Wait(1.5);
    EXPECT_FLOAT_EQ(HealthOf(healer).Health(), 4);
}

TEST_F(PerksTest, APerkWithTwoLocksWaitsForBothInEitherOrder) {
    Character& hurtFirst = Spawn("careful_healer", "ours");
    Character& nearFirst = Spawn("careful_healer", "ours", {20, 0, 0});
    Fight(hurtFirst);
    Fight(nearFirst);
    // Two units from nearFirst and so within its range of 3, but some 20 from hurtFirst. The short
    // wait lets nearFirst find the enemy before both are hurt, so its enemy lock opens first and
    // its health lock second.
    Character& farEnemy = Spawn("waiting", "theirs", {20, 0, 2});
    Wait(0.1);
    HealthOf(hurtFirst).Damage({.Amount = 90});
    HealthOf(nearFirst).Damage({.Amount = 90});
    Wait(0.6);
    EXPECT_FLOAT_EQ(HealthOf(nearFirst).Health(), 60);
    // Hurt, but with no enemy near: the open health lock alone must not set the heal off.
    EXPECT_FLOAT_EQ(HealthOf(hurtFirst).Health(), 10);

    // The far enemy falls and a new one appears two units from hurtFirst. This opens the second
    // lock long after the first, and the heal brings 10 up to 60.
    HealthOf(farEnemy).Damage({.Amount = 100});
    Spawn("waiting", "theirs", {0, 0, 2});
    Wait(0.6);
    EXPECT_FLOAT_EQ(HealthOf(hurtFirst).Health(), 60);
}

TEST_F(PerksTest, AStunStrikesHarderAndHoldsTheTargetUntilTheEffectIsGone) {
    Character& stunner = Spawn("stunner", "ours");
    Character& target = Spawn("waiting", "theirs", {0, 0, 2});
    Fight(stunner);
    Fight(target);
    // Movement is switched on for the target, so that finding it inactive later can be put down to
    // the stun.
    target.GetAbility<MoveToTargetAbility>()->AddActivator(&_fight);
    Wait(0.55);
    // The blow takes 15, one and a half times the damage stat of 10.
    EXPECT_FLOAT_EQ(HealthOf(target).Health(), 85);
    ASSERT_EQ(target.GetAbility<EffectsContainerAbility>()->Effects().size(), 1u);
    for (AbilityBase* held : std::initializer_list<AbilityBase*>{target.GetAbility<AttackAbility>(),
                                                                 target.GetAbility<MoveToTargetAbility>(),
                                                                 target.GetAbility<RotateAbility>()}) {
        EXPECT_FALSE(held->IsActive());
    }
    EXPECT_TRUE(target.GetComponentInChildren<Animator>()->GetBool("Stunned"));
    // Destroying the effect's object ends the stun, and after one step the held abilities run
    // again without being activated anew.
    Destroy(&target.GetAbility<EffectsContainerAbility>()->Effects()[0]->GetObject());
    Step();
    EXPECT_TRUE(target.GetAbility<AttackAbility>()->IsActive() && target.GetAbility<RotateAbility>()->IsActive());
    EXPECT_FALSE(target.GetComponentInChildren<Animator>()->GetBool("Stunned"));
}

TEST_F(PerksTest, AHardenedFighterTakesHalfOfEveryLaterBlow) {
    Character& tough = Spawn("tough", "ours");
    HealthOf(tough).Damage({.Amount = 10});
    Wait(0.6);
    HealthOf(tough).Damage({.Amount = 10});
    HealthOf(tough).Damage({.Amount = 10});
    // The first blow lands in full and leaves 90. The two after the perk take 5 each, which gives
    // 80.
    EXPECT_FLOAT_EQ(HealthOf(tough).Health(), 80);
}

TEST_F(PerksTest, ABuffReachesTheWholeSideAndNoEnemy) {
    Character& leader = Spawn("leader", "ours");
    const Character& ally = Spawn("waiting", "ours", {5, 0, 0});
    const Character& enemy = Spawn("waiting", "theirs", {9, 0, 0});
    // A single point is enough with an edge of 1. The ally stands 5 units away, beyond the range
    // stat of 3, so the buff does not depend on that range.
    HealthOf(leader).Damage({.Amount = 1});
    Wait(0.6);
    const auto effects = [](const Character& character) {
        return character.GetAbility<EffectsContainerAbility>()->Effects().size();
    };
    EXPECT_EQ(effects(leader), 1u);
    EXPECT_EQ(effects(ally), 1u);
    EXPECT_EQ(effects(enemy), 0u);
    EXPECT_EQ(leader.GetAbility<EffectsContainerAbility>()->Effects()[0]->AffectedCharacter(), &leader);
}

TEST_F(PerksTest, APerkCutOffInItsWindUpNeverHappensAndAStartLockNeverLetsGo) {
    Character& healer = Spawn("healer", "ours");
    HealthOf(healer).Damage({.Amount = 90});
    // Health is at 10 and the wind-up has begun when the perk is switched off. The wait of a
    // second outlasts the wind-up, so a heal that was merely delayed would show.
    PerkOf(healer).AddDeactivator(&_fight);
    Wait(1);
    PerkOf(healer).RemoveDeactivator(&_fight);
    // The further blow must not start the perk again once it is switched back on: health stays at
    // 9.
    HealthOf(healer).Damage({.Amount = 1});
    Wait(1.5);
    EXPECT_FLOAT_EQ(HealthOf(healer).Health(), 9);

    Character& waiting = Spawn("waiting", "ours");
    // Even with 1 health left nothing happens, since this perk's lock does not look at health.
    HealthOf(waiting).Damage({.Amount = 99});
    Wait(1.5);
    EXPECT_FLOAT_EQ(HealthOf(waiting).Health(), 1);
}

}  // namespace
}  // namespace cr
