/*
 * Tests a place that characters can use: who may hold it, what its usable marker switches, and how
 * one use runs through its task. SetUp loads small templates, and each test instantiates from
 * them, steps a frame and drives the place directly. Interact starts a composite whose gate step
 * waits until the test opens it, after which the earning action runs. Record turns the events of a
 * place and its task into one list of names, so tests can check their order across both sources.
 * The last test looks at the same markers from the side of a character searching for a free place.
 */
#include "world/characters/interactables/interactable.h"

#include "engine/content/content.h"
#include "support/engine_test.h"
#include "world/characters/character.h"
#include "world/characters/interactables/actions/task_action.h"
#include "world/characters/interactables/interact_task_ability.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/interactables/is_interactable_active_activator.h"
#include "world/characters/interactables/providers/interactable_providers.h"

namespace cr {
namespace {

// Counts its executions.
class CountingAction : public TaskAction {
    REFLECTED(CountingAction, TaskAction)

public:
    // Ignores the place and the character, so it also works in a use that has no user.
    void Execute(Interactable&, Character*) override { ++Count; }
    int Count = 0;
};
DESCRIBE(CountingAction) {}

// A step that runs until the test lets it complete.
class GateTask : public InteractTaskAbility {
    REFLECTED(GateTask, InteractTaskAbility)

public:
    // Ends the step from outside. The composite moves on inside this call, so a test can check the
    // next step's result without stepping a frame.
    void Open() { CompleteTask(); }
    int Aborts = 0;

private:
    void OnTaskStarted() override {}
    void OnTaskAborted() override { ++Aborts; }
};
DESCRIBE(GateTask) {}

// Something the usable marker switches.
class LampAbility : public Ability<Interactable> {
    REFLECTED(LampAbility, Ability<Interactable>)
};
DESCRIBE(LampAbility) {}

class InteractableTest : public EngineTest {
protected:
    // The seat's task takes its loop flag from the template parameter, false by default; loop_seat
    // is the same seat with that parameter set to true. The busy_seat has no gate and no lamp, so
    // its loop holds nothing that waits. "bunk" is a second kind beside "seat" that no template
    // here uses.
    void SetUp() override {
        LoadContent({{"kinds.jsonc", R"({ "$assets": { "seat": { "$type": "InteractableConfig" },
                                                        "bunk": { "$type": "InteractableConfig" } } })"},
                     {"templates/person.jsonc", R"({ "Character": {} })"},
                     // A step that waits, then an action: once, or round and round.
                     {"templates/seat.jsonc", R"({ "params": { "loop": false }, "Interactable": { "Type": "seat" },
            "children": [
                { "name": "lamp", "LampAbility": {}, "IsInteractableActiveActivator": {} },
                { "name": "task", "CompositeTask": { "loop": "$loop" }, "children": [
                    { "name": "gate", "GateTask": {} },
                    { "name": "earn", "ExecuteActionsTask": {}, "CountingAction": {} } ] } ] })"},
                     {"templates/loop_seat.jsonc", R"({ "use": "seat", "loop": true })"},
                     {"templates/busy_seat.jsonc", R"({ "Interactable": { "Type": "seat" }, "children": [
                { "name": "task", "CompositeTask": { "loop": true }, "children": [
                    { "name": "earn", "ExecuteActionsTask": {}, "CountingAction": {} } ] } ] })"},
                     {"templates/seeker.jsonc", R"({ "Character": {}, "children": [
                { "name": "finder", "FreeInteractableProvider": { "interactableType": "seat" } } ] })"}});
    }

    // Looks the component up on the template and instantiates from it, so the result is the
    // component on the new object. Tests step a frame afterwards, before they use what was made.
    template <class T>
    static T& Make(const std::string& name) {
        return Instantiate(*GameContent().Template(name).GetComponent<T>());
    }
    // Dereferences what it finds unchecked, so the place must have a child named "gate"; busy_seat
    // has none.
    static GateTask& Gate(const Interactable& place) {
        return *place.GetObject().Find("gate")->GetComponent<GateTask>();
    }
    static int Earned(const Interactable& place) {
        return place.GetObject().Find("earn")->GetComponent<CountingAction>()->Count;
    }

    // Each event as it comes, by name.
    void Record(Interactable& place) {
        place.AddCharacter.AddListener(&_owner, [this] { _events.push_back("user"); });
        place.InteractionStarted.AddListener(&_owner, [this] { _events.push_back("started"); });
        place.InteractionCompleted.AddListener(&_owner, [this] { _events.push_back("completed"); });
        place.InteractionAborted.AddListener(&_owner, [this] { _events.push_back("aborted"); });
        place.Task().StartAction.AddListener(&_owner, [this] { _events.push_back("task start"); });
        place.Task().CompleteAction.AddListener(&_owner, [this] { _events.push_back("task complete"); });
        place.Task().AbortAction.AddListener(&_owner, [this] { _events.push_back("task abort"); });
    }

    // The key under which the listeners are registered.
    Object _owner;
    std::vector<std::string> _events;
};

TEST_F(InteractableTest, APlaceIsHeldByOneCharacterAtATimeAndFreeAgainOnceReleased) {
    Interactable& seat = Make<Interactable>("seat");
    Character& first = Make<Character>("person");
    Character& second = Make<Character>("person");
    Step();
    ASSERT_TRUE(InteractableExtensions::TryOccupyInteractable(seat, first));
    EXPECT_FALSE(InteractableExtensions::TryOccupyInteractable(seat, second));
    EXPECT_EQ(seat.GetAbility<InteractableOccupiedAbility>()->Character, &first);

    // Occupying and using are separate steps: the marker names the holder, while SetUser fills the
    // Character of the place. A release has to clear both.
    seat.SetUser(first);
    InteractableExtensions::ReleaseInteractable(seat);
    EXPECT_EQ(seat.Character, nullptr);
    EXPECT_FALSE(seat.HasAbility<InteractableOccupiedAbility>());
    EXPECT_TRUE(InteractableExtensions::TryOccupyInteractable(seat, second));
}

TEST_F(InteractableTest, OnlyTheUsableMarkerSwitchesWhatIsTiedToIt) {
    Interactable& seat = Make<Interactable>("seat");
    Step();
    const auto* lamp = seat.GetAbility<LampAbility>();
    EXPECT_FALSE(lamp->IsActive());
    seat.AddAbility<InteractableActiveAbility>();
    EXPECT_TRUE(lamp->IsActive());
    // Adding and removing a different marker must leave the lamp as it was, which shows that the
    // activator looks at the kind of marker and not at just any change.
    seat.AddAbility<InteractableOccupiedAbility>();
    seat.RemoveAbility<InteractableOccupiedAbility>();
    EXPECT_TRUE(lamp->IsActive());
    seat.RemoveAbility<InteractableActiveAbility>();
    EXPECT_FALSE(lamp->IsActive());
}

TEST_F(InteractableTest, AUseRunsTheStepsInTurnAndEndsWithTheTask) {
    Interactable& seat = Make<Interactable>("seat");
    Character& sitter = Make<Character>("person");
    Step();
    Record(seat);
    seat.SetUser(sitter);
    seat.Interact();
    EXPECT_EQ(Earned(seat), 0) << "the action waits for the step before it";
    EXPECT_EQ(Gate(seat).Character(), &sitter);
    // Completing the gate runs the action and finishes the task in the same call, so the count
    // goes from 0 to 1 without a Step.
    Gate(seat).Open();
    EXPECT_EQ(Earned(seat), 1);
    EXPECT_TRUE(seat.Task().IsCompleted());
    // The task's events lie inside those of the place: "started" comes before "task start", and
    // "completed" follows "task complete".
    EXPECT_THAT(_events, testing::ElementsAre("user", "started", "task start", "task complete", "completed"));

    // Cleared so that the next check sees only what the abort itself reports.
    _events.clear();
    seat.AbortInteract();
    EXPECT_THAT(_events, testing::ElementsAre("task abort", "aborted")) << "also with nothing running";
    EXPECT_EQ(Gate(seat).Aborts, 0) << "the finished composite has no step left to abort";
}

TEST_F(InteractableTest, ALoopingTaskWorksRoundAfterRoundUntilItIsAborted) {
    Interactable& seat = Make<Interactable>("loop_seat");
    Character& sitter = Make<Character>("person");
    Step();
    Record(seat);
    seat.SetUser(sitter);
    seat.Interact();
    // Each opening finishes a round, and the loop is back at the gate before the call returns.
    // That is why three openings in a row, with no frame between them, earn 1, 2 and 3.
    for (int round = 1; round <= 3; ++round) {
        Gate(seat).Open();
        EXPECT_EQ(Earned(seat), round);
    }
    seat.AbortInteract();
    // After the third round the gate is already waiting in the fourth, so the abort meets exactly
    // one running step.
    EXPECT_EQ(Gate(seat).Aborts, 1);
    // The three finished rounds leave no "task complete" or second "task start": the events belong
    // to the whole loop, not to a round.
    EXPECT_THAT(_events, testing::ElementsAre("user", "started", "task start", "task abort", "aborted"));
}

TEST_F(InteractableTest, ALoopWithoutAStepThatWaitsStopsAfterOneRound) {
    Interactable& seat = Make<Interactable>("busy_seat");
    Step();
    // No user is set, so this also shows that a use can start without one. With no waiting step,
    // further rounds would follow within this same call; the task stops after the first and
    // reports an error.
    seat.Interact();
    EXPECT_EQ(Earned(seat), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("has no step that waits")));
}

TEST_F(InteractableTest, AFreePlaceProviderGivesUsableUnheldPlacesOfItsKind) {
    Interactable& seat = Make<Interactable>("seat");
    Character& seeker = Make<Character>("seeker");
    Step();
    auto& finder = *seeker.GetAbility<FreeInteractableProvider>();
    Interactable* found = nullptr;
    EXPECT_FALSE(finder.TryProvide(found)) << "not usable yet";
    seat.AddAbility<InteractableActiveAbility>();
    ASSERT_TRUE(finder.TryProvide(found));
    EXPECT_EQ(found, &seat);
    // The seeker itself is the holder here, and the seat still no longer counts as free for it.
    ASSERT_TRUE(InteractableExtensions::TryOccupyInteractable(seat, seeker));
    EXPECT_FALSE(finder.TryProvide(found));
    // A failed search resets the output to null, so the seat found earlier does not linger in it.
    EXPECT_EQ(found, nullptr);
    InteractableExtensions::ReleaseInteractable(seat);
    // The release alone is enough, because the usable marker was not removed in between.
    EXPECT_TRUE(finder.TryProvide(found));
}

}  // namespace
}  // namespace cr
