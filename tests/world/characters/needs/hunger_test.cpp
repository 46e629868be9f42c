/*
 * Tests how hunger builds up with time and switches abilities on and off. The hunger ability
 * counts up to a threshold taken from its config, and crossing it, a meal or a set state flips the
 * worker between satisfied and hungry. A listener counts these flips in _changes, and the marker
 * abilities show whether the activators followed.
 */
#include "support/engine_test.h"
#include "world/characters/needs/hunger_ability.h"
#include "world/characters/needs/hunger_config.h"
#include "world/characters/needs/hunger_state_activator.h"

namespace cr {
namespace {

// A worker who gets hungry after 2 to 4 seconds, with a marker ability that is on while it is hungry and another
// that is always on.
class HungerTest : public EngineTest {
protected:
    void SetUp() override {
        LoadContent({{"hunger.jsonc", R"({ "$type": "HungerConfig", "HungryTimeMin": 2, "HungryTimeMax": 4 })"},
                     {"templates/eater.jsonc", R"({ "Character": {}, "children": [
            { "name": "hunger", "HungerAbility": { "HungerConfig": "hunger" } },
            { "name": "eat", "CharacterAreaFighterAbility": {}, "HungerStateActivator": { "TargetState": "Hungry" } },
            { "name": "any", "CharacterAreaFighterAbility": {},
              "HungerStateActivator": { "TargetState": "Satisfied|Hungry" } } ] })"}});
        _worker = Instantiate(*GameContent().Template("eater").GetComponent<Character>());
        _hunger = _worker->GetAbility<HungerAbility>();
        // Registered before the first Step, so a flip in that frame would be counted too.
        _hunger->StateChangedAction.AddListener(&_owner, [this] { ++_changes; });
        Step();
    }

    bool Eats() const { return _worker->GetObject().Find("eat")->GetComponent<AbilityBase>()->IsActive(); }

    Object _owner;
    Handle<Character> _worker;
    Handle<HungerAbility> _hunger;
    int _changes = 0;
};

TEST_F(HungerTest, TimeGrowsUntilTheWorkerIsHungryAndAMealSetsItBack) {
    // The threshold lies somewhere between 2 and 4 seconds, so the test reads it and waits
    // relative to it, 0.1 seconds short and then 0.1 past.
    const float threshold = _hunger->HungryTime();
    EXPECT_GE(threshold, 2);
    EXPECT_LE(threshold, 4);
    EXPECT_FALSE(Eats());
    EXPECT_TRUE(_worker->GetObject().Find("any")->GetComponent<AbilityBase>()->IsActive());

    Wait(threshold - 0.1);
    EXPECT_EQ(_hunger->CurrentState(), HungerState::Satisfied);
    EXPECT_EQ(_changes, 0);
    Wait(0.2);
    EXPECT_EQ(_hunger->CurrentState(), HungerState::Hungry);
    EXPECT_TRUE(HungerExtensions::IsHungry(*_worker) && Eats());
    EXPECT_EQ(_changes, 1);
    Wait(5);
    EXPECT_LT(_hunger->Time(), threshold + 0.1) << "a hungry worker's time stands still";

    _hunger->Satisfy();
    EXPECT_EQ(_hunger->Time(), 0);
    EXPECT_FALSE(Eats());
    _hunger->SetState(HungerState::Hungry);
    // Setting the state also moves the time, here straight to the threshold, so state and time
    // agree.
    EXPECT_EQ(_hunger->Time(), threshold);
    _hunger->SetState(HungerState::Hungry);
    // The three are growing hungry, the meal and the first SetState; the repeated Hungry adds
    // none.
    EXPECT_EQ(_changes, 3) << "only flips are told";
    _hunger->SetState(HungerState::None);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("A hunger state must be Satisfied or Hungry"));
}

TEST_F(HungerTest, ANewThresholdBelowTheTimeReadsHungryButTheActivatorsWaitForTheNextFlip) {
    // The threshold is replaced while the ability is off, and the new one is in force once it is
    // on again.
    _hunger->AddDeactivator(&_owner);
    _hunger->SetTime(1.5f);
    // Edits the loaded config itself, so everything that reads this config sees the change.
    auto& config = const_cast<HungerConfig&>(GameContent().Get<HungerConfig>("hunger"));
    config.HungryTimeMin = config.HungryTimeMax = 1;
    _hunger->RemoveDeactivator(&_owner);
    EXPECT_EQ(_hunger->HungryTime(), 1);
    // The time of 1.5 is past the new threshold of 1, so the state reads hungry, but no flip was
    // told and the activator still shows the old state.
    EXPECT_EQ(_hunger->CurrentState(), HungerState::Hungry);
    EXPECT_EQ(_changes, 0);
    EXPECT_FALSE(Eats());

    _hunger->Satisfy();
    Wait(1.1);
    // The meal tells one flip and passing the threshold of 1 second tells the second, which brings
    // the activator back in line.
    EXPECT_EQ(_changes, 2);
    EXPECT_TRUE(Eats());
}

TEST_F(HungerTest, AskingACharacterWithoutHungerIsAnError) {
    Character& stranger = SceneObject::Create("stranger").AddComponent<Character>();
    // Answers false and reports the error as well.
    EXPECT_FALSE(HungerExtensions::IsHungry(stranger));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Character has no HungerAbility"));
}

}  // namespace
}  // namespace cr
