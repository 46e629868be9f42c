/*
 * Runs the tutorial runner inside the real game on simulated frames and checks which tutorials
 * run, in what order and what survives a restart. Small helpers build the tutorials as JSON text,
 * and note steps write their names into a shared diary. Each test plays some seconds, then
 * compares the diary with the notes that should have begun by then. A note lasts one second, so a
 * time such as 1.5 s falls in the middle of a step.
 */
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "quests/conditions/manual_condition.h"
#include "quests/conditions/tutorial_conditions.h"
#include "scripting/instructions/wait_instructions.h"
#include "scripting/processor/base_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "scripting/tutorial/tutorial_config.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

namespace {
std::vector<std::string> diary;
}

// Writes its name when it starts, waits, and fails when it is called "fail".
class TutorialNote : public BaseYieldInstruction {
    REFLECTED(TutorialNote, BaseYieldInstruction)

public:
    Routine Execute(YieldInstructionProcessor&) override {
        // Written before the wait, so the diary shows notes begun, not finished: after 1.2 s the
        // queue has written both f0 and s0, though s0 still has about 0.8 s to run.
        diary.push_back(Name);
        co_await Delay(Seconds);
        Require(Name != "fail", "The note failed");
    }

private:
    std::string Name;
    float Seconds = 1;
};
DESCRIBE(TutorialNote) {
    FIELD(Name);
    FIELD(Seconds);
}

namespace {

// Seconds is left out of the JSON, so the field's default of one second holds.
std::string Note(std::string_view name) {
    return Format(R"({{ "$type": "TutorialNote", "Name": "{0}" }})", name);
}

// The instruction and the redo go in unquoted, as raw JSON: pass an object's text, or "null" for a
// step without one.
std::string StepOf(std::string_view id, std::string_view instruction, std::string_view redo = "null") {
    return Format(R"({{ "Name": "{0}", "Identifier": "{0}", "Instruction": {1}, "RedoInstruction": {2} }})", id,
                  instruction, redo);
}

std::string Tutorial(std::string_view id, const std::vector<std::string>& steps, std::string_view condition = "null") {
    return Format(R"({{ "$type": "TutorialConfig", "UniqueIdentifier": "{0}", "LaunchCondition": {1},
                        "Steps": [{2}] }})",
                  id, condition, JoinText(steps, ","));
}

constexpr std::string_view Holds = R"({ "$type": "ManualCondition", "Valid": true })";
constexpr std::string_view Fails = R"({ "$type": "ManualCondition", "Valid": false })";

class TutorialManagerTest : public GameTest {
protected:
    TutorialManagerTest()
        : GameTest(
              {{"configs/test_tutorials.jsonc",
                "{ \"$assets\": {" +
                    Format(R"("first": {0}, "second": {1}, "third": {2}, "later": {3}, "marked": {4},
                                   "broken": {5}, "queue": {6}, "failing": {7})",
                           Tutorial("first", {StepOf("f0", Note("f0"))}),
                           Tutorial("second", {StepOf("s0", Note("s0"))}, Holds),
                           Tutorial("third", {StepOf("t0", Note("t0"))}, Fails),
                           Tutorial("later", {StepOf("l0", Note("l0"), Note("redo l0")), StepOf("l1", "null"),
                                              StepOf("l2", Note("l2"), Note("redo l2")), StepOf("l3", Note("l3"))}),
                           Tutorial("marked", {StepOf("m0", R"({ "$type": "MarkCurrentTutorialAsComplete" })"),
                                               StepOf("m1", Note("m1"))}),
                           Tutorial("broken", {StepOf("b0", Note("b0"))}),
                           R"({ "$type": "TutorialCollection", "Configs": ["first", "second", "third"] })",
                           R"({ "$type": "TutorialCollection", "Configs": ["broken", "first"] })") +
                    "} }"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        // The diary is a global and outlives the fixture, so notes from an earlier test would
        // otherwise count in this one.
        diary.clear();
        Runner().SetIsActive(true);
    }

    static ITutorialManager& Runner() { return Service<ITutorialManager>(); }
    static const TutorialConfig& Config(std::string_view name) { return GameContent().Get<TutorialConfig>(name); }
    static const TutorialCollection& Collection(std::string_view name) {
        return GameContent().Get<TutorialCollection>(name);
    }
    // Wraps one tutorial in a collection of its own. The map is static and its nodes don't move,
    // so the address handed to the runner stays good, while the config pointer is set again on
    // each call because a restart loads the content anew.
    static const TutorialCollection& Alone(std::string_view name) {
        static std::map<std::string, TutorialCollection> alone;
        TutorialCollection& collection = alone[std::string(name)];
        collection.Configs = {&Config(name)};
        return collection;
    }
    // Reading empties the diary, so each check sees just the notes begun since the last one.
    static std::string Diary() { return JoinText(std::exchange(diary, {}), " "); }
};

TEST_F(TutorialManagerTest, OneRunsAtATimeAndTheQueueAndTheWatchesTakeTurns) {
    std::vector<std::string> events;
    Runner().CompleteAction().AddListener(&Runner(), [&](const TutorialConfig& config) {
        events.push_back(std::string(config.AssetName()) + (Runner().IsInProgress(config) ? " running" : " idle"));
    });
    Runner().Activate(&Collection("queue"));
    // First is already running from the queue, and asking for it again must not start it twice:
    // the diary below holds a single f0.
    Runner().Execute(Config("first"));
    EXPECT_TRUE(Runner().IsInProgress(Config("first")));
    PlaySeconds(1.2);
    EXPECT_EQ(Diary(), "f0 s0");
    PlaySeconds(2);
    EXPECT_FALSE(Runner().InProgress());
    EXPECT_FALSE(Runner().IsCompleteAll());

    // Third has been held back by its false condition. Content is handed out const, hence the
    // cast; the new value is then announced through InvokeStateChanged, and the runner starts the
    // tutorial without another Activate.
    auto& condition =
        const_cast<ManualCondition&>(dynamic_cast<const ManualCondition&>(*Config("third").LaunchCondition));
    condition.Valid = true;
    condition.InvokeStateChanged();
    PlaySeconds(1.2);
    EXPECT_EQ(Diary(), "t0");
    // "running" in each entry pins the order: listeners hear of the completion while the tutorial
    // still counts as in progress.
    EXPECT_THAT(events, testing::ElementsAre("first running", "second running", "third running"));
    EXPECT_TRUE(Runner().IsCompleteAll());
}

TEST_F(TutorialManagerTest, ABrokenOffTutorialResumesAtItsStepAfterTheRedosOfTheStepsBefore) {
    Runner().Activate(&Alone("later"));
    PlaySeconds(1.5);
    EXPECT_EQ(Diary(), "l0 l2");

    // The break comes about half a second into l2, so l2 is the step to resume at.
    Restart();
    Runner().SetIsActive(false);
    Runner().Activate(&Alone("later"));
    // While the runner is inactive just the redos of earlier steps run. l0 has one, l1 has none,
    // and l2's own is not used because l2 itself will run again from its start. Three seconds
    // leave ample time for a wrong extra note to show.
    PlaySeconds(3);
    EXPECT_EQ(Diary(), "redo l0");
    Runner().SetIsActive(true);
    PlaySeconds(2.5);
    EXPECT_EQ(Diary(), "l2 l3");
    EXPECT_TRUE(Runner().IsComplete(Config("later")));
}

TEST_F(TutorialManagerTest, StepsBeforeTheSavedOneAreCompleteAndItIsNot) {
    Runner().Activate(&Alone("later"));
    PlaySeconds(1.5);
    const TutorialConfig& later = Config("later");
    // The saved step is l2, half done at 1.5 s, so l0 and l1 count as complete and l2 and l3
    // don't. An identifier the tutorial doesn't have, "gone", counts as complete too.
    for (const auto& [step, complete] : std::vector<std::pair<std::string, bool>>{
             {"l0", true}, {"l1", true}, {"l2", false}, {"l3", false}, {"gone", true}}) {
        EXPECT_EQ(Runner().IsStepComplete(later, step), complete) << step;
    }
    EXPECT_FALSE(Runner().IsStepComplete(Config("first"), "f0"));
}

TEST_F(TutorialManagerTest, AMarkedTutorialIsCompleteAtOnceAndListedTwiceAtItsEnd) {
    Runner().Activate(&Alone("marked"));
    PlaySeconds(0.1);
    // The mark in m0 completes the tutorial while m1 still has its second to run, so complete and
    // in progress hold together here. After the restart the mark is enough to keep m1 from being
    // played again.
    EXPECT_TRUE(Runner().IsComplete(Config("marked")));
    EXPECT_TRUE(Runner().InProgress());
    PlaySeconds(1.5);
    EXPECT_EQ(Diary(), "m1");
    EXPECT_FALSE(Runner().InProgress());
    EXPECT_TRUE(Runner().IsCompleteAll());
    Restart();
    Runner().SetIsActive(true);
    Runner().Activate(&Alone("marked"));
    PlaySeconds(1.5);
    EXPECT_EQ(Diary(), "");
}

TEST_F(TutorialManagerTest, AFailedTutorialLetsTheNextOneRun) {
    // The listener throws as broken starts, before its b0 is written. The error is logged within
    // Activate and must be collected with TakeErrors, or the fixture fails the test at its end.
    Runner().StartAction().AddListener(&Runner(), [](const TutorialConfig& config) {
        Require(config.AssetName() != "broken", "The tutorial failed");
    });
    Runner().Activate(&Collection("failing"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The tutorial failed")));
    PlaySeconds(1.2);
    EXPECT_EQ(Diary(), "f0");
    EXPECT_FALSE(Runner().IsComplete(Config("broken")));
    EXPECT_TRUE(Runner().IsComplete(Config("first")));
}

TEST_F(TutorialManagerTest, ATutorialStillRunningAtTheNextActivateIsStoppedNotCompleted) {
    Runner().Activate(&Alone("later"));
    PlaySeconds(0.5);
    // Half a second into l0, so l2 must never reach the diary.
    Runner().Activate(&Alone("first"));
    PlaySeconds(2);
    EXPECT_EQ(Diary(), "l0 f0");
    EXPECT_FALSE(Runner().IsComplete(Config("later")));
    EXPECT_TRUE(Runner().IsComplete(Config("first")));
}

TEST_F(TutorialManagerTest, TheSkipCompletesTheCollectionAndKeepsTheRunnersProcessorToItself) {
    Service<IWindowManager>().Initialize();
    Service<IUIManager>().OnActivate();
    std::vector<std::string> completed;
    Runner().CompleteAction().AddListener(
        &Runner(), [&](const TutorialConfig& config) { completed.emplace_back(config.AssetName()); });
    Runner().Activate(&Collection("queue"));
    PlaySeconds(0.5);
    Runner().CheatSkipTutor();
    // Third is completed as well, though its launch condition is false. No skipped step runs
    // afterwards: the diary keeps just the f0 begun before the skip.
    EXPECT_THAT(completed, testing::ElementsAre("first", "second", "third"));
    EXPECT_FALSE(Runner().InProgress());
    EXPECT_TRUE(Runner().IsCompleteAll());
    PlaySeconds(3);
    EXPECT_EQ(Diary(), "f0");

    // Whoever borrows a processor now gets another one, which the runner never stops.
    YieldInstructionProcessor& borrowed = Service<YieldInstructionProcessorPool>().Spawn();
    // No frame is played after this, so the five seconds can't run out, and only a stop from the
    // runner could end the wait.
    const Task<> wait = borrowed.Run(std::make_shared<WaitSeconds>(5));
    Runner().Activate(&Alone("later"));
    Runner().Activate(&Alone("first"));
    EXPECT_TRUE(wait.IsRunning());
}

TEST_F(TutorialManagerTest, TutorialRulesFollowTheRunnerAndOneWithoutATutorialHearsEveryOne) {
    auto any = std::make_shared<IsTutorialInProgressCondition>();
    auto done = std::make_shared<IsTutorialCompletedCondition>();
    done->Tutorial = &Config("first");
    auto step = std::make_shared<IsTutorialStepCompleteCondition>();
    step->Tutorial = &Config("later");
    step->Step = "l0";
    auto other = std::make_shared<IsTutorialCompletedCondition>();
    other->Tutorial = &Config("broken");
    int anyCalls = 0;
    int doneCalls = 0;
    int otherCalls = 0;
    int stepCalls = 0;
    // Declared after the counters, so it is destroyed before the integers its callbacks point to.
    CompositeDisposable group;
    for (const auto& [rule, calls] : std::initializer_list<std::pair<std::shared_ptr<ICondition>, int*>>{
             {any, &anyCalls}, {done, &doneCalls}, {step, &stepCalls}, {other, &otherCalls}}) {
        Inject(std::dynamic_pointer_cast<Object>(rule));
        rule->AddChangeValidCallback([calls] { ++*calls; }, group);
    }
    Runner().Activate(&Alone("first"));
    PlaySeconds(0.1);
    EXPECT_TRUE(any->IsValid());
    EXPECT_FALSE(done->IsValid());
    PlaySeconds(1.5);
    EXPECT_FALSE(any->IsValid());
    EXPECT_TRUE(done->IsValid());
    EXPECT_EQ(anyCalls, 2) << "its start and its completion";
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_FALSE(other->IsValid());

    // Later hasn't been started yet, so its step l0 is still open.
    EXPECT_FALSE(step->IsValid());
    Runner().Activate(&Alone("later"));
    PlaySeconds(1.5);
    EXPECT_TRUE(step->IsValid()) << "the tutorial has gone past it";
    EXPECT_GE(stepCalls, 1);
}

}  // namespace
}  // namespace cr
