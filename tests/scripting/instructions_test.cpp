/*
 * Checks the order in which script steps start, end and are disposed, using a step that records
 * both moments in a shared diary. The fixture binds the diary and spawns a processor, RunScript
 * loads a JSON step as the script, and RunAgain injects and runs it. The steps fetch the diary on
 * injection, so Inject has to come before Run.
 */
#include "engine/core/text.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "support/engine_test.h"

namespace cr {

struct ScriptDiary : Object {
    std::vector<std::string> Entries;
};

// Writes "+name" when it starts and "-name" when it is disposed. Some names misbehave.
class DiaryStep : public BaseYieldInstruction {
    REFLECTED(DiaryStep, BaseYieldInstruction)

public:
    std::string Name;
    float Seconds = 0;

    void OnInjected() override { _diary = Service<ScriptDiary>(); }
    void Dispose() override { _diary->Entries.push_back("-" + Name); }
    // The start is noted before the delay, and the failure or the stop comes after it. A step
    // named "fail" with 1 second writes "+fail" at once and fails a second later.
    Routine Execute(YieldInstructionProcessor& processor) override {
        _diary->Entries.push_back("+" + Name);
        if (Seconds > 0) {
            co_await Delay(Seconds);
        }
        Require(Name != "fail", "The step failed");
        if (Name == "stop") {
            processor.Stop();
        }
    }

private:
    Handle<ScriptDiary> _diary;
};
DESCRIBE(DiaryStep) {
    FIELD(Name);
    FIELD(Seconds);
}

class NewObjectProvider : public Object, public IObjectProvider {
    REFLECTED(NewObjectProvider, Object)

public:
    std::optional<ScriptValue> TryProvide() override { return Handle<Object>(SceneObject::Create("found")); }
};
DESCRIBE(NewObjectProvider) {}

class InstructionsTest : public EngineTest {
protected:
    static std::string Note(std::string_view name, float seconds = 0) {
        return Format(R"({{ "$type": "DiaryStep", "Name": "{0}", "Seconds": {1} }})", name, seconds);
    }
    static std::string Group(std::string_view type, const std::vector<std::string>& steps) {
        return Format(R"({{ "$type": "{0}", "Instructions": [{1}] }})", type, JoinText(steps, ","));
    }

    Task<> RunScript(const std::string& step) {
        LoadContent({{"script.jsonc", R"({ "$type": "ExternalYieldInstructionConfig", "Instruction": )" + step + "}"}});
        return RunAgain();
    }
    // Runs the loaded instruction again without reloading the content, so two runs can overlap on
    // the same step objects.
    Task<> RunAgain() {
        const auto& script = GameContent().Get<ExternalYieldInstructionConfig>("script").Instruction;
        Inject(script);
        return _processor.Run(script);
    }
    std::string Diary() const { return JoinText(_diary.Entries, " "); }

    ScriptDiary& _diary = Engine::Current().Services().Bind<ScriptDiary>();
    YieldInstructionProcessor& _processor = Engine::Current().Services().Bind<YieldInstructionProcessorPool>().Spawn();
};

TEST_F(InstructionsTest, EachStepIsDisposedBeforeTheNextEvenIfItFails) {
    const std::string external =
        R"({ "$type": "ExternalYieldInstruction", "Config": { "Instruction": )" + Note("c", 2) + "} }";
    const std::string branch = R"({ "$type": "IfElse", "Condition": "Any", "IfInstructions": [)" + Note("no") +
                               R"(], "ElseInstructions": [)" + Note("d") + "] }";
    const Task<> run =
        RunScript(Group("Sequence", {Note("a"), Note("fail", 1), Group("WaitAll", {external, Note("b", 1)}),
                                     Group("Parallel", {}), branch}));
    // The steps take 3 seconds: "fail" ends at 1, then "c" and "b" start together and end at 3 and
    // 2. The empty Parallel ends by itself, and "Any" with no conditions listed takes the else
    // branch, so "d" runs and "no" does not.
    Wait(3.2);
    EXPECT_EQ(Diary(), "+a -a +fail -fail +c +b -b -c +d -d");
    EXPECT_EQ(run.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The step failed")));
}

TEST_F(InstructionsTest, TheLosersOfARaceGoOnAndDoNotEndTheNextOne) {
    const Task<> first = RunScript(Group("WaitAny", {Note("quick", 2), Note("slow", 3)}));
    Wait(2.1);
    EXPECT_TRUE(first.IsFinished());
    const Task<> second = RunAgain();
    // The second race began at 2.1 seconds, and now it is 3.6. The first race's "slow" ended at 3,
    // while the second race's own "quick" is not due before 4.1, so nothing of its own could have
    // ended it yet.
    Wait(1.5);
    EXPECT_THAT(Diary(), testing::EndsWith("-slow"));
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(InstructionsTest, AStopFromInsideDisposesEveryLevelOnceAndStartsNothingMore) {
    const std::string inner = Group("WaitAll", {Group("Sequence", {Note("stop"), Note("no")}), Note("no")});
    const Task<> run = RunScript(Group("Sequence", {Group("SyncSequence", {Note("long", 9)}), inner, Note("no")}));
    // SyncSequence does not hold up the outer sequence, so "long" is still in its nine seconds
    // when "stop" runs. Ten seconds give a late entry time to appear, such as a second "-long" or
    // a "+no".
    Wait(10);
    EXPECT_EQ(Diary(), "+long +stop -long -stop");
    EXPECT_TRUE(run.IsFinished());
}

TEST_F(InstructionsTest, AWaitEndsWithItsEventOrWithoutIt) {
    DisposableAction<int> raised;
    // Held by pointer so that the test can destroy it while a wait still listens to it. That wait
    // has to end too and not hang.
    auto doomed = std::make_unique<DisposableAction<>>();
    const Task<> first = InstructionProcessorExtensions::WaitObservable(_processor, raised);
    const Task<> second = InstructionProcessorExtensions::WaitObservable(_processor, *doomed);
    Step(2);
    EXPECT_TRUE(first.IsRunning() && second.IsRunning());
    raised.Invoke(1);
    doomed.reset();
    Step();
    EXPECT_TRUE(first.IsFinished() && second.IsFinished());
}

TEST_F(InstructionsTest, VariablesAreCheckedAndDoNotDangle) {
    RunScript(Group("Sequence",
                    {R"({ "$type": "AddVariable", "key": "it", "provider": "NewObjectProvider" })",
                     R"({ "$type": "WaitSeconds", "time": 1 })", R"({ "$type": "RemoveVariable", "key": "it" })"}));
    EXPECT_THROW(_processor.GetVariable<std::string>("it"), Error);
    EXPECT_THROW(_processor.GetVariable<Component>("it"), Error);
    // The variable outlives its object: it still exists after the destroy but gives null. Only
    // when the script removes it, after its one-second wait, does GetVariable throw and
    // TryGetVariable come back empty.
    Destroy(_processor.GetVariable<SceneObject>("it"));
    Step();
    EXPECT_EQ(_processor.GetVariable<SceneObject>("it"), nullptr);
    Wait(1.1);
    EXPECT_FALSE(_processor.TryGetVariable<SceneObject>("it"));
    EXPECT_THROW(_processor.GetVariable<SceneObject>("it"), Error);
}

}  // namespace cr
