/*
 * Lets a hero fight other characters from the same template and checks damage, death, choice of
 * target and the timing of strikes. The hero alone gets activators for selection and attack, so
 * the others stand as targets and do not strike back. Damage takes effect within the call, while
 * picking a target and striking need steps. The expected times and amounts all follow from the
 * stat values in the template.
 */
#include "engine/navigation/nav_agent.h"
#include "support/engine_test.h"
#include "world/characters/attack/attack_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character_config.h"
#include "world/characters/health/death_ability.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

class FightTest : public EngineTest {
protected:
    void SetUp() override {
        // An attack cycle lasts 2 seconds, the value of the rate stat, and the two delays share it
        // 1 to 3: 0.5 seconds before the strike and 1.5 after it. The critical multiplier reads
        // the same stat, so a critical strike does 10 * 2 = 20 damage.
        LoadContent({{"fight.jsonc", R"({ "$assets": {
            "ours": { "$type": "CharactersGroup" }, "theirs": { "$type": "CharactersGroup" },
            "health": { "$type": "StatConfig" }, "damage": { "$type": "StatConfig" }, "rate": { "$type": "StatConfig" },
            "range": { "$type": "StatConfig" }, "luck": { "$type": "StatConfig" }, "speed": { "$type": "StatConfig" } } })"},
                     {"templates/fighter.jsonc", R"({ "Character": {}, "NavAgent": {}, "children": [
            { "name": "stats", "StatsContainerAbility": {}, "children": [
                { "repeat": [["health", 100], ["damage", 10], ["rate", 2], ["range", 3], ["luck", 0], ["speed", 5]],
                  "StatElement": { "Config": "$item.0", "Stat": { "BaseValue": "$item.1" } } } ] },
            { "HealthAbility": { "HealthConfig": "health" } }, { "SelectableAbility": {} }, { "SelectionAbility": {} },
            { "name": "attack", "AttackAbility": { "DamageConfig": "damage", "AttackRateConfig": "rate",
                "AttackRangeConfig": "range", "CritChanceConfig": "luck", "CritMultiplierConfig": "rate",
                "MoveSpeedConfig": "speed", "PreAttackDelay": 1, "PostAttackDelay": 3 } },
            { "DeathAbility": { "AbilitisToDeactivate": ["attack"], "ObjectsToDeactivate": ["hat"] } },
            { "DestroyAfterDeathAbility": {} }, { "EnableEffectsOnDamageAbility": { "Effects": ["smoke", "fire"] } },
            { "name": "hat" }, { "name": "smoke", "active": false }, { "name": "fire", "active": false } ] })"}});
        _hero = Spawn("ours", Vec3(0));
        _hero->GetAbility<SelectionAbility>()->AddActivator(&_fight);
        _attack = _hero->GetAbility<AttackAbility>();
        _attack->AddActivator(&_fight);
        Step();
    }

    Character& Spawn(std::string_view side, Vec3 position) {
        Character& character = Instantiate(*GameContent().Template("fighter").GetComponent<Character>());
        character.Group = &GameContent().Get<CharactersGroup>(side);
        character.SetPosition(position);
        // A character needs this to be picked as a target, so each one gets it here, whichever
        // side it is on.
        character.GetAbility<SelectableAbility>()->AddActivator(&_fight);
        return character;
    }

    static HealthAbility& HealthOf(const Character& character) { return *character.GetAbility<HealthAbility>(); }
    Stat& HeroStat(std::string_view name) const {
        return _hero->GetAbility<StatsContainerAbility>()->GetStatByConfig(&GameContent().Get<StatConfig>(name))->Stat;
    }
    bool Shows(std::string_view part) const { return _hero->GetObject().Find(part)->IsActiveSelf(); }
    Character* Target() const { return _hero->GetAbility<SelectionAbility>()->SelectedCharacter; }

    Object _fight;
    Handle<Character> _hero;
    Handle<AttackAbility> _attack;
};

TEST_F(FightTest, DeathSwitchesPartsOffAHealBringsThemBackAndTheBodyIsRemoved) {
    HealthAbility& health = HealthOf(*_hero);
    std::string events;
    health.Killed.AddListener(&_fight, [&] { events += "killed "; });
    health.Damaged.AddListener(&_fight, [&] { events += "damaged "; });
    health.Damage({.Amount = 50});
    // Half the health shows the first effect and none left shows the second, with just one of them
    // visible at a time.
    EXPECT_TRUE(Shows("smoke") && !Shows("fire"));
    health.Damage({.Amount = 50});
    // This blow falls on a fighter that is already dead and must not kill it a second time.
    health.Damage({.Amount = 50});
    EXPECT_EQ(events, "damaged killed damaged ");
    EXPECT_TRUE(Shows("fire") && _hero->GetAbility<DeathAbility>()->IsDead);
    EXPECT_FALSE(Shows("hat") || _attack->IsActive() || _hero->GetComponent<NavAgent>()->IsEnabled());

    // The heal stops at the maximum of 100 and undoes what death switched off. The fire stays
    // visible at full health, because the effects follow damage and not healing.
    health.Heal({.Amount = 500});
    EXPECT_EQ(health.Health(), 100);
    EXPECT_TRUE(health.IsAlive() && Shows("hat") && _attack->IsActive() && Shows("fire") && !Shows("smoke"));

    // The body stays for about 2 seconds after death. The two waits look just before and just
    // after that moment.
    health.Damage({.Amount = 100});
    Wait(1.9);
    EXPECT_NE(_hero.Get(), nullptr);
    Wait(0.2);
    EXPECT_EQ(_hero.Get(), nullptr);
}

TEST_F(FightTest, OnlyABlowKillsAndNoneKillsInfiniteHealth) {
    HealthAbility& health = HealthOf(*_hero);
    health.Damage({.Amount = -1});
    health.Heal({.Amount = -1});
    // A negative amount is reported as an error instead of turning damage into healing or the
    // other way round.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Damage cannot be negative", "Heal cannot be negative"));
    // While the maximum is infinite, even an enormous blow does not kill.
    HeroStat("health").BaseValue = INFINITY;
    health.Damage({.Amount = 1e30f});
    HeroStat("health").BaseValue = 100;
    // Setting the health directly leaves the fighter alive. Death is decided only in the next call
    // to Damage.
    health.SetHealth(100);
    EXPECT_TRUE(health.IsAlive());
    health.Damage({});
    EXPECT_FALSE(health.IsAlive());
}

TEST_F(FightTest, TheTargetIsAnEnemyNobodyHasPickedUntilANearerOneStrikes) {
    // The nearest character, at 4, is on the hero's own side. The enemy at 5 already has a
    // selector, so the free one at 7 is picked before the one at 9.
    Spawn("ours", {0, 0, 4});
    Character& taken = Spawn("theirs", {0, 0, 5});
    Character& free = Spawn("theirs", {0, 0, 7});
    Character& far = Spawn("theirs", {0, 0, 9});
    // Entered by hand, because far has no active selection of its own and would never pick anyone.
    taken.GetAbility<SelectableAbility>()->Selectors.insert(Handle(far));
    Step(2);
    EXPECT_EQ(Target(), &free);
    // Being struck can change the target, but only towards a nearer one: far stands at 9 and the
    // present target at 7. The blow from 5 below does switch it, within the call and without a
    // Step.
    HealthOf(*_hero).Damage({.Source = far});
    EXPECT_EQ(Target(), &free);
    HealthOf(*_hero).Damage({.Source = taken});
    EXPECT_EQ(Target(), &taken);
    HealthOf(taken).Damage({.Amount = 100});
    Step();
    EXPECT_EQ(Target(), &far);
}

TEST_F(FightTest, StrikesLandInRhythmOnATargetInReachAndNotBehind) {
    // At a distance of 3, exactly the range, no strike lands. Neither does one straight behind at
    // z = -1, while a place to the side and slightly back is accepted.
    Character& enemy = Spawn("theirs", {0, 0, 3});
    Wait(1);
    enemy.SetPosition({0, 0, -1});
    Wait(1);
    enemy.SetPosition({1, 0, -0.4f});
    // The wind-up takes 0.5 seconds, so at 0.45 the enemy is still unhurt and at 0.6 it has lost
    // 10. Meanwhile the hero's speed is cut to a tenth, from 5 to 0.5.
    Wait(0.45);
    EXPECT_EQ(HealthOf(enemy).Health(), 100);
    EXPECT_FLOAT_EQ(HeroStat("speed").GetValue(), 0.5f);
    Wait(0.15);
    EXPECT_FLOAT_EQ(HealthOf(enemy).Health(), 90);
    // A chance of 1 makes the next strike critical. It falls one cycle of 2 seconds later and
    // takes 20, from 90 to 70.
    HeroStat("luck").BaseValue = 1;
    Wait(2.05);
    EXPECT_FLOAT_EQ(HealthOf(enemy).Health(), 70);
    // Once the enemy is out of reach the attack has to end and give the speed back, or the hero
    // would stay slow.
    enemy.SetPosition({0, 0, 9});
    Wait(2);
    EXPECT_EQ(HeroStat("speed").GetValue(), 5);
}

// Half a second of wind-up and a second and a half of recovery, each a whole number of frames: the strikes fall on
// the frames where the phases end, not one frame later for every phase after the first.
TEST_F(FightTest, StrikesFallOnTheFramesWherePhasesEnd) {
    // A negative value means that no wind-up has begun yet, so later wind-ups do not move the
    // start.
    double start = -1;
    std::vector<double> strikes;
    _attack->StateChanged.AddListener(&_fight, [&](AttackAbility&, AbilityState state) {
        if (state == AbilityState::PreAttack && start < 0) {
            start = Time().Now;
        }
    });
    _attack->OnAttackAction.AddListener(&_fight, [&] { strikes.push_back((Time().Now - start) / FrameTime::Step); });
    // The enemy appears only after both listeners are in place, otherwise the first wind-up could
    // be missed.
    Spawn("theirs", {0, 0, 1});
    Wait(6);
    // Strikes fall 0.5, 2.5 and 4.5 seconds after the start, which is frames 30, 150 and 270. The
    // next would come at 6.5, after the wait is over.
    ASSERT_EQ(strikes.size(), 3u);
    for (std::size_t i = 0; i < strikes.size(); ++i) {
        EXPECT_NEAR(strikes[i], 30 + 120 * static_cast<double>(i), 0.01) << i;
    }
}

TEST_F(FightTest, WhoeverHasAttackedABuildingCanStrikePeopleAgain) {
    int strikes = 0;
    _attack->OnAttackAction.AddListener(&_fight, [&] { ++strikes; });
    // The attack is driven for one second without a target. That holds the strike at 0.5 seconds
    // and ends before the one at 2.5.
    for (int frame = 0; frame < 60; ++frame) {
        _attack->SimulateAttack();
        Step();
    }
    EXPECT_EQ(strikes, 1);
    // Switching the ability off and on drops the unfinished cycle. Otherwise the enemy would have
    // to wait for the rest of the recovery, and no strike would land within the second below.
    _attack->RemoveActivator(&_fight);
    _attack->AddActivator(&_fight);
    const Character& enemy = Spawn("theirs", {0, 0, 1});
    Wait(1);
    EXPECT_FLOAT_EQ(HealthOf(enemy).Health(), 90);
}

}  // namespace
}  // namespace cr
