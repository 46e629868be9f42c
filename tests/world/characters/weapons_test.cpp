/*
 * Checks a character's weapon, the props in its hand and the events its animations send out. One
 * gunman carries all three: the states of his animator spawn the muzzle flash and fire keyed
 * events, and his hand bone holds the weapon, the prop and a reaction that counts. Tests drive him
 * through his abilities and the animator's "Attack" flag, stepping in between so that the states
 * can change.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"
#include "ui/animation_events/animation_reactions.h"
#include "world/characters/weapons/props_ability.h"
#include "world/characters/weapons/weapon_ability.h"

namespace cr {

// Reflected so that the gunman's template can create it by name. TargetEvent, set there, comes
// from the base class, and only runs for that event are counted.
class CountingReaction : public AnimationReaction {
    REFLECTED(CountingReaction, AnimationReaction)

public:
    int Count = 0;
    void Execute() override { ++Count; }
};
DESCRIBE(CountingReaction) {}

namespace {

class WeaponsTest : public EngineTest {
protected:
    // The numbers meet in the tests: the hand is at height 2 and the gun's injectPoint one unit
    // ahead of it, so a flash belongs at (0, 2, 1). The "step" key sits at 0.5 of the Walk state,
    // and "other" has no reaction here.
    void SetUp() override {
        LoadContent({{"arms.jsonc", R"({ "$assets": {
            "gun": { "$type": "WeaponConfig", "Prefab": "@gun", "AttackEffect": "@flash" },
            "step": { "$type": "AnimationEventConfig" }, "other": { "$type": "AnimationEventConfig" },
            "gunman": { "$type": "AnimatorController", "States": [
                { "Name": "Shoot", "When": ["Attack"], "Behaviours": ["SpawnAttackEffectBehaviour", "PlaySoundAnimatorBehaviour"] },
                { "Name": "Walk", "Behaviours": [ { "$type": "InvokeEventsBehaviour", "Keys": [
                    { "Time": 0.5, "Event": "step" }, { "Event": "other" } ] } ] } ] } } })"},
                     {"templates/gun.jsonc",
                      R"({ "Weapon": {}, "children": [ { "name": "injectPoint", "position": [0, 0, 1] } ] })"},
                     {"templates/flash.jsonc", R"({ "name": "flash" })"},
                     {"templates/tray.jsonc", R"({ "Prop": {} })"},
                     {"templates/gunman.jsonc", R"({ "Character": {}, "children": [
            { "WeaponAbility": { "DefaultWeapon": "gun" } }, { "PropsAbility": {} },
            { "Animator": { "Controller": "gunman" }, "children": [
                { "name": "hand", "position": [0, 2, 0], "WeaponBone": {}, "PropSocket": { "PropPrefab": "@tray" },
                  "children": [ { "CountingReaction": { "TargetEvent": "step" } } ] } ] } ] })"}});
        _gunman = Instantiate(*GameContent().Template("gunman").GetComponent<Character>());
        _weapon = _gunman->GetAbility<WeaponAbility>();
        Step();
    }

    // Holds the flag for one step and clears it for another, so the animator enters Shoot and can
    // fall back to Walk.
    void Shoot() {
        for (const bool attack : {true, false}) {
            _gunman->GetComponentInChildren<Animator>()->SetBool("Attack", attack);
            Step();
        }
    }

    Object _fight;
    Handle<Character> _gunman;
    Handle<WeaponAbility> _weapon;
};

TEST_F(WeaponsTest, TheWeaponShowsOnlyWhileItIsHeldOnAndFlashesAtItsMuzzle) {
    // A handle, so that the last check can see the weapon's object gone.
    const Handle<Weapon> gun = _weapon->CurrentWeaponObject;
    EXPECT_FALSE(gun->GetObject().IsActiveSelf());
    _weapon->AddActivator(&_fight);
    EXPECT_TRUE(gun->GetObject().IsActiveSelf());
    Shoot();
    ASSERT_NE(Scenes().FindObject("flash(Clone)"), nullptr);
    EXPECT_EQ(Scenes().FindObject("flash(Clone)")->GetTransform().Position(), Vec3(0, 2, 1));
    CharacterExtensions::DeactivateWeapon(_gunman, &_fight);
    EXPECT_FALSE(gun->GetObject().IsActiveSelf());

    _weapon->SetWeapon(nullptr);
    // Shooting with empty hands still enters the state that spawns the flash, which has to cope
    // without a weapon.
    Shoot();
    EXPECT_EQ(gun.Get(), nullptr);
}

TEST_F(WeaponsTest, ASecondPropReplacesTheFirst) {
    PropsAbility& props = *_gunman->GetAbility<PropsAbility>();
    const Prop* tray = GameContent().Template("tray").GetComponent<Prop>();
    props.TakeProp(tray);
    props.TakeProp(tray);
    // Taking null must not leave a second prop in the hand either; the count stays at one.
    props.TakeProp(nullptr);
    EXPECT_EQ(_gunman->GetComponentsInChildren<Prop>().size(), 1u);
    props.ReleaseProp();
    EXPECT_EQ(_gunman->GetComponentInChildren<Prop>(), nullptr);
}

TEST_F(WeaponsTest, AKeyReachesItsReactionOncePerLoopAndAgainAfterReentry) {
    const CountingReaction& steps = *_gunman->GetComponentInChildren<CountingReaction>();
    Wait(2.4);
    // The key has passed at about 0.5 and 1.5 seconds. The wait below takes in the one at 2.5, and
    // Shoot then starts Walk afresh, so 0.6 seconds later the fourth has come.
    EXPECT_EQ(steps.Count, 2);
    Wait(0.2);
    Shoot();
    Wait(0.6);
    EXPECT_EQ(steps.Count, 4);
}

}  // namespace
}  // namespace cr
