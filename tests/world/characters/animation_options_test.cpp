/*
 * Checks that a character's abilities set the right animator parameters, and that a gang leaves
 * its car and returns to it. SetUp only registers the templates; each test spawns what it needs,
 * switches abilities through activators and reads the parameters back from the Animator below the
 * character. The parameter names come partly from the template, such as "Attack", "Dead" and
 * "Perk", so a name changed there has to change in the checks too.
 */
#include "world/characters/animation/animation_options.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "support/engine_test.h"
#include "world/characters/attack/attack_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character_config.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/stats/stats_container_ability.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {
namespace {

class AnimationOptionsTest : public EngineTest {
protected:
    void SetUp() override {
        // The repeat entry makes one StatElement for each pair, in the order listed. Health comes
        // first, and the strike test relies on that when it takes element 0. The agent is disabled
        // and has no speed, and the speed stat is 0 as well, so the characters stay where they are
        // put.
        LoadContent({{"animated_assets.jsonc", R"({ "$assets": {
            "ours": { "$type": "CharactersGroup" }, "theirs": { "$type": "CharactersGroup" },
            "health": { "$type": "StatConfig" }, "damage": { "$type": "StatConfig" }, "rate": { "$type": "StatConfig" },
            "range": { "$type": "StatConfig" }, "luck": { "$type": "StatConfig" }, "speed": { "$type": "StatConfig" },
            "bat": { "$type": "WeaponConfig", "WeaponID": 2, "AttacksCount": 3 } } })"},
                     {"templates/animated.jsonc", R"({ "Character": {}, "NavAgent": { "Speed": 0, "enabled": false },
            "children": [
            { "name": "stats", "StatsContainerAbility": {}, "children": [
                { "repeat": [["health", 100], ["damage", 10], ["rate", 2], ["range", 3], ["luck", 0], ["speed", 0]],
                  "StatElement": { "Config": "$item.0", "Stat": { "BaseValue": "$item.1" } } } ] },
            { "HealthAbility": { "HealthConfig": "health" } }, { "SelectableAbility": {} }, { "SelectionAbility": {} },
            { "AttackAbility": { "DamageConfig": "damage", "AttackRateConfig": "rate", "AttackRangeConfig": "range",
                "CritChanceConfig": "luck", "CritMultiplierConfig": "rate", "MoveSpeedConfig": "speed" } },
            { "WeaponAbility": {} }, { "MoveToTargetAbility": { "SpeedStatConfig": "speed" } },
            { "AnimationAbility": { "IdleAnimationCount": 4 } },
            { "AttackAnimationAbility": { "ParamName": "Attack", "WeaponIDBlendParam": "WeaponBlend" } },
            { "BattleAnimationAbility": {} }, { "DeathAnimationAbility": { "ParamName": "Dead" } },
            { "name": "perkAnimation", "PerkAnimationAbility": { "ParamName": "Perk" } },
            { "WinAnimationAbility": { "ParamName": "Win" } },
            { "MoveAnimationAbility": { "ParamName": "Speed" } },
            { "Animator": {}, "children": [ { "WeaponBone": {} } ] } ] })"},
                     {"templates/gang_car.jsonc", R"({ "Character": {}, "children": [
            { "name": "unload", "GangCarAttackAnimationAbility": { "Gang": "gang", "Sit": "sit", "GangPoint": "door" } },
            { "name": "sit" }, { "name": "door", "position": [1, 0, 0], "children": [ { "name": "gang", "active": false } ] } ] })"}});
    }

    // Spawned characters can be picked from the start, but their selection and attack stay without
    // an activator until a test adds one. The step lets the new character run a frame before it is
    // used.
    Character& Spawn(std::string_view side, Vec3 position) {
        Character& character = Instantiate(*GameContent().Template("animated").GetComponent<Character>());
        character.Group = &GameContent().Get<CharactersGroup>(side);
        character.SetPosition(position);
        character.GetAbility<SelectableAbility>()->AddActivator(&_fight);
        Step();
        return character;
    }
    static Animator& AnimatorOf(const Character& character) { return *character.GetComponentInChildren<Animator>(); }

    Object _fight;
};

TEST_F(AnimationOptionsTest, TheStrikeFlagRisesAtTheWindUpWithOneOfTheWeaponsAttacksAndFallsAtTheBlow) {
    Character& hero = Spawn("ours", Vec3(0));
    Character& enemy = Spawn("theirs", {0, 0, 2});
    // Element 0 is the health stat. Taking damage from infinity leaves infinity, so the enemy
    // lasts through the whole wait and the attacks go on.
    enemy.GetAbility<StatsContainerAbility>()->StatElements()[0]->Stat.BaseValue = INFINITY;
    hero.GetAbility<WeaponAbility>()->SetWeapon(&GameContent().Get<WeaponConfig>("bat"));
    hero.GetAbility<SelectionAbility>()->AddActivator(&_fight);
    hero.GetAbility<AttackAbility>()->AddActivator(&_fight);
    std::set<int> attacks;
    std::string flags;
    // Each change of state adds one word for the flag as it stands at that moment. The expected
    // "up down" pairs therefore also require the animation ability to have set the flag before
    // this listener runs.
    hero.GetAbility<AttackAbility>()->StateChanged.AddListener(&_fight, [&](AttackAbility&, AbilityState state) {
        flags += AnimatorOf(hero).GetBool("Attack") ? "up " : "down ";
        if (state == AbilityState::PreAttack) {
            // The attack is read at the wind-up, together with the raised flag. The set drops
            // repeats, so it ends up holding each attack that came up at least once.
            attacks.insert(AnimatorOf(hero).GetInteger("AttackID"));
        }
    });
    // The wait is long so that all three attacks of the bat come up. The number of strikes is left
    // open, which is why only the start of the flags is compared.
    Wait(40);
    EXPECT_THAT(flags, testing::StartsWith("up down up down "));
    EXPECT_EQ(attacks, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(AnimatorOf(hero).GetInteger("WeaponID"), 2);
    // The weapon's number goes to two parameters: the integer "WeaponID" and the float that the
    // template names "WeaponBlend".
    EXPECT_EQ(AnimatorOf(hero).GetFloat("WeaponBlend"), 2);

    Wait(0.5);
    // Stopping the attack has to lower the flag at once, with no step in between and whatever
    // phase the strike is in.
    hero.GetAbility<AttackAbility>()->RemoveActivator(&_fight);
    EXPECT_FALSE(AnimatorOf(hero).GetBool("Attack"));
}

TEST_F(AnimationOptionsTest, BattleDeathWinIdleAndAStandingAgentEachSetTheirParameter) {
    Character& hero = Spawn("ours", Vec3(0));
    Animator& animator = AnimatorOf(hero);
    // The template gives four idle animations, so the choice lies from 0 up to but not including
    // 4.
    EXPECT_GE(animator.GetFloat("IdleID"), 0);
    EXPECT_LT(animator.GetFloat("IdleID"), 4);

    hero.GetAbility<WeaponAbility>()->AddActivator(&_fight);
    EXPECT_TRUE(animator.GetBool("InBattle"));
    hero.GetAbility<WeaponAbility>()->RemoveActivator(&_fight);
    EXPECT_FALSE(animator.GetBool("InBattle"));

    hero.GetAbility<WinAnimationAbility>()->AddActivator(&_fight);
    EXPECT_TRUE(animator.GetBool("Win"));
    EXPECT_LT(animator.GetFloat("WinID"), 9);
    hero.GetAbility<WinAnimationAbility>()->RemoveActivator(&_fight);
    EXPECT_FALSE(animator.GetBool("Win"));

    HealthAbility& health = *hero.GetAbility<HealthAbility>();
    health.Damage({.Amount = 100});
    // Healing after the deadly blow must not clear the flag: death is final for the animation too.
    health.Heal({.Amount = 100});
    EXPECT_TRUE(animator.GetBool("Dead"));

    // A character without a perk has no perk animation, and an agent of no speed gives no speed.
    EXPECT_FALSE(hero.GetObject().Find("perkAnimation")->IsActiveSelf());
    hero.GetAbility<MoveToTargetAbility>()->AddActivator(&_fight);
    Step();
    EXPECT_EQ(animator.GetFloat("Speed"), 0);
}

// The gang starts as an inactive child of the door, which stands 1 m to the side of the car. While
// the ability is on, the gang is active under another parent and the "sit" object is hidden;
// turning the ability off reverses both.
TEST_F(AnimationOptionsTest, AGangGetsOutWhereTheCarStandsAndBackInAfterwards) {
    Character& car = Instantiate(*GameContent().Template("gang_car").GetComponent<Character>());
    Step();
    SceneObject& gang = *Scenes().FindObject("gang");
    EXPECT_TRUE(gang.IsActiveSelf() && !car.GetObject().Find("sit")->IsActiveSelf());
    EXPECT_NE(gang.Parent(), car.GetObject().Find("door"));
    car.SetPosition({0, 0, 5});
    Step();
    // The door's offset (1, 0, 0) and the car's new place (0, 0, 5) add up to (1, 0, 5). The gang
    // is no longer the door's child, so its position has to be brought along separately.
    EXPECT_EQ(gang.GetTransform().Position(), Vec3(1, 0, 5));

    auto& unload = *car.GetAbility<GangCarAttackAnimationAbility>();
    // The deactivator puts the gang back within the call, so the checks need no step.
    unload.AddDeactivator(&_fight);
    EXPECT_EQ(gang.Parent(), car.GetObject().Find("door"));
    EXPECT_TRUE(!gang.IsActiveSelf() && car.GetObject().Find("sit")->IsActiveSelf());

    unload.RemoveDeactivator(&_fight);
    car.DestroyCharacter();
    Step(2);
    // The search includes inactive objects, so finding nothing means that the gang is gone with
    // the car and not merely hidden.
    EXPECT_EQ(Scenes().FindObject("gang", Inactive::Include), nullptr);
}

}  // namespace
}  // namespace cr
