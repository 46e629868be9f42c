/*
 * Checks the activators that switch a character's abilities by enemies, reach, health, time or
 * another ability. SetUp spawns one hero at the origin and turns its selection on; the tests then
 * spawn others, move or hurt them, and read the hero's markers through IsOn. Since the hero stays
 * at the origin, the z of a spawned fighter is its distance in metres. Checks with no step before
 * them expect the marker to switch within the call itself.
 */
#include "support/engine_test.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character_config.h"
#include "world/characters/health/health_ability.h"

namespace cr {
namespace {

// Fighters whose marker abilities are switched by the activators under test: "near" by an enemy within 5 m, "any"
// by an enemy anywhere, "reach" by the target within the attack range of 3 m, "alive" by health, "beat" by a
// cooldown of one second, and "echo" by "beat".
class CharacterActivatorsTest : public EngineTest {
protected:
    void SetUp() override {
        LoadContent({{"fight.jsonc", R"({ "$assets": {
            "ours": { "$type": "CharactersGroup" }, "theirs": { "$type": "CharactersGroup" },
            "health": { "$type": "StatConfig" }, "range": { "$type": "StatConfig" } } })"},
                     {"templates/fighter.jsonc", R"({ "Character": {}, "children": [
            { "StatsContainerAbility": {}, "children": [
                { "StatElement": { "Config": "health", "Stat": { "BaseValue": 100 } } },
                { "StatElement": { "Config": "range", "Stat": { "BaseValue": 3 } } } ] },
            { "HealthAbility": { "HealthConfig": "health" } }, { "SelectableAbility": {} }, { "SelectionAbility": {} },
            { "name": "near", "CharacterAreaFighterAbility": {},
              "HasEnemiesActivator": { "UseRadiusCondition": true, "Radius": 5 } },
            { "name": "any", "CharacterAreaFighterAbility": {}, "HasEnemiesActivator": {} },
            { "name": "reach", "CharacterAreaFighterAbility": {},
              "CanAttackBehaviourActivator": { "AttackRangeConfig": "range" } },
            { "name": "alive", "CharacterAreaFighterAbility": {}, "HealthActivator": {} },
            { "name": "beat", "CharacterAreaFighterAbility": {}, "CooldownActivator": { "RandomCooldown": [1, 1] } },
            { "name": "echo", "CharacterAreaFighterAbility": {},
              "TargetAbilityIsActiveActivator": { "TargetAbility": "beat:CharacterAreaFighterAbility" } } ] })"}});
        _hero = Spawn("ours", Vec3(0));
        _hero->GetAbility<SelectionAbility>()->AddActivator(&_fight);
        Step();
    }

    // The side sets the group, which tells allies from enemies. With selectable false the fighter
    // stands in the scene but cannot be picked until a test adds the activator itself.
    Character& Spawn(std::string_view side, Vec3 position, bool selectable = true) {
        Character& character = Instantiate(*GameContent().Template("fighter").GetComponent<Character>());
        character.Group = &GameContent().Get<CharactersGroup>(side);
        character.SetPosition(position);
        if (selectable) {
            character.GetAbility<SelectableAbility>()->AddActivator(&_fight);
        }
        return character;
    }
    bool IsOn(std::string_view marker) const {
        return _hero->GetObject().Find(marker)->GetComponent<AbilityBase>()->IsActive();
    }

    // Stands for the fight as the one who asks for an ability: it is handed over by address, and
    // the same address has to be given to take the request back.
    Object _fight;
    Handle<Character> _hero;
};

TEST_F(CharacterActivatorsTest, EnemiesCountWhenTheyCanBePickedAndTheNearOnesOnlyWithinTheRadius) {
    EXPECT_FALSE(IsOn("near") || IsOn("any"));
    Spawn("ours", {0, 0, 1});
    Character& hidden = Spawn("theirs", {0, 0, 1}, false);
    Step(2);
    EXPECT_FALSE(IsOn("near") || IsOn("any")) << "an ally and an enemy that cannot be picked";

    hidden.GetAbility<SelectableAbility>()->AddActivator(&_fight);
    EXPECT_TRUE(IsOn("near") && IsOn("any"));
    // At 8 m the enemy is outside the radius of 5, yet still counts for "any", which has no
    // radius. Unlike the switch of selectability above, a move needs a step before the marker
    // shows it.
    hidden.SetPosition({0, 0, 8});
    Step();
    EXPECT_TRUE(!IsOn("near") && IsOn("any"));

    // With its own selection off, the hero has no enemies, even though the enemy can still be
    // picked.
    _hero->GetAbility<SelectionAbility>()->RemoveActivator(&_fight);
    EXPECT_FALSE(IsOn("any"));
    _hero->GetAbility<SelectionAbility>()->AddActivator(&_fight);
    EXPECT_TRUE(IsOn("any"));
    // The health stat is 100, so this one blow kills.
    hidden.GetAbility<HealthAbility>()->Damage({.Amount = 100});
    EXPECT_FALSE(IsOn("any"));
    hidden.GetAbility<HealthAbility>()->Heal({.Amount = 100});
    EXPECT_FALSE(IsOn("any")) << "a killed enemy is forgotten";

    Character& late = Spawn("theirs", {0, 0, 2});
    Step();
    EXPECT_TRUE(IsOn("near"));
    // An enemy that is destroyed without being killed must drop out of the count as well.
    DestroyObjectOf(&late);
    Step();
    EXPECT_FALSE(IsOn("near") || IsOn("any"));
}

TEST_F(CharacterActivatorsTest, TheAttackIsOnWhileTheTargetIsInReach) {
    // The range is 3, so 5 m is out of reach and the 2.5 m further down is within it.
    Character& enemy = Spawn("theirs", {0, 0, 5});
    Step(2);
    EXPECT_FALSE(IsOn("reach"));
    enemy.SetPosition({0, 0, 2.5f});
    Step(2);
    EXPECT_TRUE(IsOn("reach"));
    // Without selection there is no target, so the marker goes off although the enemy has not
    // moved.
    _hero->GetAbility<SelectionAbility>()->RemoveActivator(&_fight);
    Step();
    EXPECT_FALSE(IsOn("reach"));
}

TEST_F(CharacterActivatorsTest, AKillSwitchesOffForGood) {
    EXPECT_TRUE(IsOn("alive"));
    HealthAbility& health = *_hero->GetAbility<HealthAbility>();
    health.Damage({.Amount = 100});
    EXPECT_FALSE(IsOn("alive"));
    health.Heal({.Amount = 100});
    EXPECT_FALSE(IsOn("alive"));
}

TEST_F(CharacterActivatorsTest, EqualBoundsToggleAtAFixedPeriodAndAnotherAbilityFollows) {
    std::vector<bool> beats;
    for (int second = 0; second < 3; ++second) {
        // The extra 0.02 keeps each reading just past a switch. The marker starts off and toggles
        // about every second, so readings near 1.02, 2.04 and 3.06 find it on, off and on. The
        // surplus adds up, so many more rounds would drift away from the switches.
        Wait(1.02);
        beats.push_back(IsOn("beat"));
        EXPECT_EQ(IsOn("echo"), IsOn("beat"));
    }
    EXPECT_THAT(beats, testing::ElementsAre(true, false, true));
}

}  // namespace
}  // namespace cr
