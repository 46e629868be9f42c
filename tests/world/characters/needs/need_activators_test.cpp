/*
 * Tests workers who leave their routine to eat or recover, and how they reserve, use and release
 * places for it. A need makes an activator reserve a free place with the occupied marker; the
 * brain then starts the matching behaviour on a later frame, which uses the place until its gate
 * opens. Tests therefore tell apart the holder, the user and the running behaviour, and many
 * checks depend on whether a frame has been played in between. The cases cover a queue for one
 * table, places switched off, destroyed workers and a knocked out worker who needs a finished
 * hospital.
 */
#include "economy/business/business_focus_test.h"
#include "world/characters/behaviours/behaviour_group_ability.h"
#include "world/characters/behaviours/patrol_behaviour.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interact_task_ability.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/interactables/providers/interactable_providers.h"
#include "world/characters/needs/hunger_ability.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {
namespace {

// A step of a place that lasts until the test ends it.
class NeedGateTask : public InteractTaskAbility {
    REFLECTED(NeedGateTask, InteractTaskAbility)

public:
    void Open() { CompleteTask(); }
    // Starts and aborts are counted apart, so a test can tell a use that was cut short from one
    // that ran to its end.
    int Starts = 0;
    int Aborts = 0;

private:
    void OnTaskStarted() override { ++Starts; }
    void OnTaskAborted() override { ++Aborts; }
};
DESCRIBE(NeedGateTask) {}

// Tables, beds and work spots whose use lasts until the test opens its gate, then eats, heals or does nothing; the
// shop of the street stands for the hospital. A worker's brain holds, in order, idle, the waiting patrol, work
// (switched by the test), eat and recovery.
class NeedActivatorsTest : public BusinessFocusTest {
protected:
    // Splices the action in behind ExecuteActionsTask as a further component, so a non-empty
    // action must begin with a comma. An empty one leaves a place whose use has no effect.
    static std::string Place(const std::string& kind, const std::string& action) {
        return R"({ "Interactable": { "Type": ")" + kind + R"(" }, "children": [
            { "name": "usable", "InteractableActiveAbility": {} },
            { "name": "task", "CompositeTask": {}, "children": [
                { "name": "gate", "NeedGateTask": {} },
                { "name": "effect", "ExecuteActionsTask": {} )" +
               action + " } ] } ] }";
    }

    // Hunger takes 30 seconds, longer than the tests play, so workers get hungry only when a test
    // says so. The providers sit on named children that the behaviours refer to as
    // "child:Component", so renaming a child means changing those references too.
    NeedActivatorsTest()
        : BusinessFocusTest({{"configs/test_needs.jsonc", R"({ "$assets": {
            "test_table": { "$type": "InteractableConfig" }, "test_bed": { "$type": "InteractableConfig" },
            "test_spot": { "$type": "InteractableConfig" },
            "test_hunger": { "$type": "HungerConfig", "HungryTimeMin": 30, "HungryTimeMax": 30 },
            "test_health": { "$type": "StatConfig" } } })"},
                             {"templates/test/table.jsonc", Place("test_table", R"(, "SatisfyHungerTaskAction": {})")},
                             {"templates/test/bed.jsonc", Place("test_bed", R"(, "RecoveryHealthAction": {})")},
                             {"templates/test/spot.jsonc", Place("test_spot", "")},
                             {"templates/test/worker.jsonc", R"({ "Character": {}, "children": [
            { "StatsContainerAbility": {}, "StatElement": { "Config": "test_health", "Stat": { "BaseValue": 100 } } },
            { "HealthAbility": { "HealthConfig": "test_health" } },
            { "CharacterWorkerAbility": {} },
            { "HungerAbility": { "HungerConfig": "test_hunger" } }, { "RecoveryHealthAbility": {} },
            { "name": "workPlace", "WorkerInteractableProvider": {} },
            { "name": "table", "EatInteractableProvider": {} },
            { "name": "bed", "RecoveryInteractableProvider": {} },
            { "name": "brain", "BehaviourGroupAbility": {}, "children": [
                { "name": "idle", "IdleBehaviour": {} },
                { "name": "waitPatrol", "WaitPatrolBehaviour": {} },
                { "name": "work", "InteractBehaviour": { "interactableProvider": "workPlace:WorkerInteractableProvider" } },
                { "name": "eat", "InteractBehaviour": { "interactableProvider": "table:EatInteractableProvider" },
                  "EatBehaviourActivator": { "interactableConfig": "test_table" } },
                { "name": "recovery", "InteractBehaviour": { "interactableProvider": "bed:RecoveryInteractableProvider" },
                  "RecoveryHealthBehaviourActivator": { "interactableConfig": "test_bed", "targetBusiness": "test_shop",
                    "waitPatrolBehaviour": "waitPatrol:WaitPatrolBehaviour",
                    "workInteractBehaviour": "work:InteractBehaviour" } } ] } ] })"}}) {}

    // A worker whose waiting patrol and work the test holds off.
    Character& Spawn() {
        Character& worker = Instantiate(*GameContent().Template("test/worker").GetComponent<Character>());
        // Both are held off before the first frame, so the brain cannot start them. A test that
        // wants them must remove the deactivator with the same _owner.
        Behaviour(worker, "waitPatrol").AddDeactivator(&_owner);
        Behaviour(worker, "work").AddDeactivator(&_owner);
        Play(1);
        return worker;
    }
    Interactable& Make(std::string_view kind) {
        Interactable& place =
            Instantiate(*GameContent().Template("test/" + std::string(kind)).GetComponent<Interactable>());
        // Plays a frame, in which a worker already waiting for such a place may reserve it. Tests
        // that create a place after the need depend on this.
        Play(1);
        return place;
    }
    static CharacterBehaviour& Behaviour(const Character& worker, std::string_view name) {
        return *worker.GetObject().Find(name)->GetComponent<CharacterBehaviour>();
    }
    // Gives the name of the running behaviour's object, or an empty string if none runs.
    static std::string Running(const Character& worker) {
        const CharacterBehaviour* current = worker.GetAbility<BehaviourGroupAbility>()->CurrentBehaviour();
        return current ? current->GetObject().Name() : "";
    }
    // Reads the reservation from the occupied marker. This is not the place's own Character, which
    // is set once the use begins.
    static const Character* HolderOf(const Interactable& place) {
        const auto* occupied = place.GetAbility<InteractableOccupiedAbility>();
        return occupied ? occupied->Character.Get() : nullptr;
    }
    static NeedGateTask& Gate(const Interactable& place) {
        return *place.GetObject().Find("gate")->GetComponent<NeedGateTask>();
    }
    static void MakeHungry(const Character& worker) {
        worker.GetAbility<HungerAbility>()->SetState(HungerState::Hungry);
    }
    // The damage of 1000 is far above the base health of 100, so one blow is enough.
    static void Knock(const Character& worker) { worker.GetAbility<HealthAbility>()->Damage({.Amount = 1000}); }
    // Takes away the usable marker; the place itself and a reservation on it are left to react.
    static void SwitchOff(Interactable& place) { place.RemoveAbility<InteractableActiveAbility>(); }

    Object _owner;
};

TEST_F(NeedActivatorsTest, AHungryWorkerEatsAtTheFirstFreeTableAndTheNextOneWaitsForIt) {
    Interactable& table = Make("table");
    Character& first = Spawn();
    Character& second = Spawn();
    MakeHungry(first);
    // Reserved inside SetState, with no frame played. That settles the order before the second
    // worker gets hungry.
    EXPECT_EQ(HolderOf(table), &first) << "reserved at once";
    MakeHungry(second);
    Play(1);
    EXPECT_EQ(Running(first), "eat");
    EXPECT_EQ(Running(second), "idle") << "no free table: it goes on with what it does";
    EXPECT_EQ(table.Character.Get(), &first);
    EXPECT_EQ(Gate(table).Starts, 1);

    // Opening the gate runs the effect in the same call, so the hunger is already gone, while the
    // reservation lasts until the brain ends the behaviour on the next frame.
    Gate(table).Open();
    EXPECT_EQ(first.GetAbility<HungerAbility>()->Time(), 0);
    EXPECT_EQ(HolderOf(table), &first) << "the eater lets go when its behaviour ends";
    Play(1);
    EXPECT_EQ(Running(first), "idle");
    // One frame covers the release and the second worker's reservation; its brain needs another
    // frame to start the meal.
    EXPECT_EQ(HolderOf(table), &second);
    Play(1);
    EXPECT_EQ(Running(second), "eat");
    EXPECT_EQ(Gate(table).Starts, 2);
}

TEST_F(NeedActivatorsTest, AReservationNobodyUsesIsLetGoButAStartedMealOnlyByTheBehavioursEnd) {
    Interactable& table = Make("table");
    Character& worker = Spawn();
    // Held off, the brain never starts the meal on the reserved table.
    worker.GetAbility<BehaviourGroupAbility>()->AddDeactivator(&_owner);
    MakeHungry(worker);
    Play(1);
    EXPECT_EQ(HolderOf(table), &worker);
    // Nobody has begun to use the table, so the reservation falls at once, without a frame.
    SwitchOff(table);
    EXPECT_EQ(HolderOf(table), nullptr);

    Interactable& other = Make("table");
    EXPECT_EQ(HolderOf(other), &worker) << "the next free table";
    worker.GetAbility<BehaviourGroupAbility>()->RemoveDeactivator(&_owner);
    Play(1);
    ASSERT_EQ(Running(worker), "eat");
    // Now the meal is running. Switching the table off leaves holder and gate untouched until the
    // next frame ends the behaviour, which aborts the task and then frees the table.
    SwitchOff(other);
    EXPECT_EQ(HolderOf(other), &worker);
    EXPECT_EQ(Gate(other).Aborts, 0);
    Play(1);
    EXPECT_EQ(Running(worker), "idle");
    EXPECT_EQ(HolderOf(other), nullptr);
    EXPECT_EQ(Gate(other).Aborts, 1);
}

TEST_F(NeedActivatorsTest, ADestroyedWorkerAbortsItsMealBeforeItLetsGoAndLetsGoOfAReservation) {
    Interactable& table = Make("table");
    Interactable& spare = Make("table");
    Character& eater = Spawn();
    Character& waiter = Spawn();
    // With its brain held off the waiter only reserves, so the two workers cover both stages: a
    // meal under way and a bare reservation.
    waiter.GetAbility<BehaviourGroupAbility>()->AddDeactivator(&_owner);
    MakeHungry(eater);
    MakeHungry(waiter);
    Play(1);
    ASSERT_EQ(Running(eater), "eat");
    ASSERT_EQ(HolderOf(spare), &waiter);

    eater.DestroyCharacter();
    waiter.DestroyCharacter();
    // Lets the waiter's brain go after the character was destroyed, so the test also covers that
    // it does not take up the reserved table after all.
    waiter.GetAbility<BehaviourGroupAbility>()->RemoveDeactivator(&_owner);
    Play(2);
    EXPECT_EQ(Gate(table).Aborts, 1);
    // Holders of both tables and the user of the first must all be gone; a single one left makes
    // the expression true.
    EXPECT_FALSE(HolderOf(table) || HolderOf(spare) || table.Character);
    // A late opening of the aborted gate must not start the task again, so the count stays at 1.
    Gate(table).Open();
    EXPECT_EQ(Gate(table).Starts, 1);
}

TEST_F(NeedActivatorsTest, AKnockedOutWorkerStopsWorkingWaitsForABedAndLeavesHealed) {
    Interactable& spot = Make("spot");
    Character& worker = Spawn();
    // The work place is assigned by hand, since the provider hands out the one it was given. It is
    // set before the work behaviour is let go.
    worker.GetAbility<WorkerInteractableProvider>()->Interactable = spot;
    Behaviour(worker, "work").RemoveDeactivator(&_owner);
    Behaviour(worker, "waitPatrol").RemoveDeactivator(&_owner);
    Play(1);
    ASSERT_EQ(Running(worker), "work");
    ASSERT_EQ(HolderOf(spot), &worker);

    Business& hospital = BuildRaised("shop", 0);
    // The bed is there and free before the knock, so only the unfinished hospital can keep the
    // worker from reserving it.
    Interactable& bed = Make("bed");
    Knock(worker);
    // The work place is freed and its task aborted within the knock itself, not on the next frame.
    EXPECT_EQ(HolderOf(spot), nullptr) << "the work is ended from outside";
    EXPECT_EQ(Gate(spot).Aborts, 1);
    EXPECT_EQ(HolderOf(bed), nullptr) << "the hospital is not built";
    EXPECT_TRUE(Behaviour(worker, "waitPatrol").IsActive());

    auto& upgrade = *hospital.GetAbility<BusinessUpgradeAbility>();
    // Starts the upgrade and sets its remaining time to 0, so the hospital is finished shortly
    // after.
    upgrade.UpgradeBusiness(false);
    upgrade.ResetUpgradeTime(0);
    PlaySeconds(0.2);
    // Once the hospital stands, the worker reserves the bed and the waiting patrol is switched off
    // again; the recovery itself starts a frame later.
    EXPECT_EQ(HolderOf(bed), &worker);
    EXPECT_FALSE(Behaviour(worker, "waitPatrol").IsActive());
    Play(1);
    EXPECT_EQ(Running(worker), "recovery");

    // The bed's effect heals in this call, back to the full 100, and ends the need for recovery.
    Gate(bed).Open();
    EXPECT_FALSE(worker.GetAbility<RecoveryHealthAbility>()->IsRecoveryHealth());
    EXPECT_EQ(worker.GetAbility<HealthAbility>()->Health(), 100);
    Play(1);
    EXPECT_EQ(HolderOf(bed), nullptr);
    // The gate was opened, so the use ended by completing and the release must not count as an
    // abort.
    EXPECT_EQ(Gate(bed).Aborts, 0);
    EXPECT_EQ(Running(worker), "work");
    EXPECT_EQ(HolderOf(spot), &worker) << "back to its place";
}

}  // namespace
}  // namespace cr
