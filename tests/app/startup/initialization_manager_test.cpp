/*
 * Runs InitializationManager over three bound starters, two that finish at once and one that needs
 * three frames, and checks turn order, progress and a throwing task. The starters are bound in the
 * engine's container before Initialize; Execute then starts the run and Step moves the frames on.
 */
#include "app/startup/initialization_manager.h"

#include "app/startup/i_initializable.h"
#include "support/engine_test.h"

namespace cr {

namespace {

struct PlainStarter : Object, IInitializableSync {
    void Initialize() override { ++Runs; }

    int Runs = 0;
};

struct SlowStarter : Object, IInitializableAsync {
    Task<> Initialize(ProgressSink progress) override {
        for (const float value : {0.5f, 0.3f, 1.0f}) {
            co_await NextFrame();
            progress(value);
        }
    }
};

using StartUpTest = EngineTest;

TEST_F(StartUpTest, TasksRunInTurnWithProgressOneAheadAndAFailureNeitherStopsNorHangsTheStart) {
    _engine->Services().Bind<PlainStarter>();
    _engine->Services().Bind<SlowStarter>();
    const PlainStarter& last = _engine->Services().Bind<PlainStarter>();
    InitializationManager runner;
    std::vector<float> reported;
    runner.OnProgressChanged.AddListener(&runner, [&](float value) { reported.push_back(value); });
    runner.Initialize();
    runner.Execute();
    EXPECT_EQ(last.Runs, 0);
    Step(3);
    // The slow starter is second of three, so its 0.5 shows as (1 + 0.5) / 3 = 0.5; its 0.3 would
    // give about 0.43 and is left out, as progress does not go back.
    EXPECT_THAT(reported, testing::Pointwise(testing::FloatEq(), std::vector<float>{0, 1 / 3.f, 0.5f, 2 / 3.f, 1, 1}));

    // Index 2 puts the throwing task between the slow starter and the last one.
    runner.InsertTask(2, []() -> Task<> { throw Error("no room"); });
    reported.clear();
    const Task<> again = runner.Execute();
    Step(5);
    EXPECT_EQ(again.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(last.Runs, 2) << "the tasks after the failed one still run";
    EXPECT_FLOAT_EQ(reported.back(), 1) << "and the bar fills";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no room")));
    EXPECT_EQ(runner.TakeFailedCount(), 1);
    EXPECT_EQ(runner.TakeFailedCount(), 0);
}

}  // namespace

}  // namespace cr
