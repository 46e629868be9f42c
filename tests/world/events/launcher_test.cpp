/*
 * Checks how the launcher picks, pauses, resumes and records events, using a test event that ends
 * only when told to. A config names its executor through Type, the launcher starts that executor,
 * and Finish reports the end, after which a pause of 10 seconds runs before the next launch. The
 * tests read the result from the launcher's saved data, where the history's last entry is the
 * event launched last. The size of the recent buffer and the failing event are set by the
 * fixture's constructor.
 */
#include "app/saves/i_progress_manager.h"
#include "support/game_test.h"
#include "world/events/launch/interactive_event_config.h"
#include "world/events/launch/interactive_events_launch_ability.h"

namespace cr {

// An event that does nothing until the test ends it, and that can be told to fail its launch.
class TestEventExecuteAbility;

class TestEventConfig : public InteractiveEventConfig {
    REFLECTED(TestEventConfig, InteractiveEventConfig)

public:
    bool FailsToLaunch = false;
    const cr::Type& Type() const override;
};

class TestEventExecuteAbility : public InteractiveEventsExecuteAbility<TestEventConfig> {
    REFLECTED(TestEventExecuteAbility, InteractiveEventsExecuteAbility<TestEventConfig>)

public:
    int Launches = 0;

    void Launch() override {
        // The check stands before the counter, so a launch that fails is not counted.
        Require(!Config->FailsToLaunch, "the test event fails");
        ++Launches;
    }
    void Finish() { OnComplete.Invoke(); }
};

DESCRIBE(TestEventConfig) {
    FIELD(FailsToLaunch);
}
DESCRIBE(TestEventExecuteAbility) {}

// Defined only here because StaticType needs the complete executor class, which in turn is built
// on the config class above.
const cr::Type& TestEventConfig::Type() const {
    return TestEventExecuteAbility::StaticType();
}

namespace {

std::string EventConfigs(int buffer, const std::string& failing = "") {
    std::string events;
    for (const char* id : {"A", "B", "C", "D"}) {
        // Doubled braces come out as single ones. With "A" as the failing id, event_A gets
        // FailsToLaunch true and the other three false. The comma at the end is right for every
        // event, as the list follows them.
        events += Format(R"("event_{0}": {{ "$type": "TestEventConfig", "Id": "{0}", "FailsToLaunch": {1} }},)", id,
                         failing == id ? "true" : "false");
    }
    return R"({ "$assets": {)" + events + R"(
        "list": { "$type": "InteractiveEventListConfig", "Events": ["event_A", "event_B", "event_C", "event_D"] },
        "settings": { "$type": "InteractiveEventsSettingsConfig", "FirstEventConfig": "event_A", "Delay": 10,
                      "LastEventBuffer": )" +
           std::to_string(buffer) + " } } }";
}

constexpr const char* EventsScene = R"({ "children": [ { "name": "events", "GameUnit": {}, "children": [
    { "name": "launcher", "InteractiveEventsLaunchAbility": {} },
    { "name": "test", "TestEventExecuteAbility": {} } ] } ] })";

class LauncherTest : public GameTest {
protected:
    explicit LauncherTest(int buffer = 2, const std::string& failing = "")
        : GameTest({{"configs/events/events.jsonc", EventConfigs(buffer, failing)},
                    {"scenes/test_events.jsonc", EventsScene}}) {}

    void Load() {
        Scenes().LoadNow("test_events");
        Play(2);
    }
    InteractiveEventsLaunchAbility& Launcher() { return *Scenes().FindComponent<InteractiveEventsLaunchAbility>(); }
    TestEventExecuteAbility& Executor() { return *Scenes().FindComponent<TestEventExecuteAbility>(); }
    const std::vector<std::string>& History() { return Launcher().Data().PreviousEvents; }
    // A launch appends its id to the history, so the last entry is the running event, but only
    // while IsActive is set; during a pause it names the one that has ended.
    std::string Running() { return Launcher().Data().IsActive ? History().back() : "none"; }
    // Ends the running event and waits out the pause until the next one has begun.
    void FinishAndWait() {
        Executor().Finish();
        // Half a second more than the settings' Delay of 10, so that the next launch has surely
        // happened.
        PlaySeconds(10.5);
    }
    // Rewrites the launcher's record as an earlier session might have left it. Tests follow it
    // with Restart and Load, since the launcher takes up a saved event when it starts. Count is
    // set to the length of the history, so three entries make the next launch the fourth.
    void SaveHistory(std::vector<std::string> history, bool isActive) {
        auto data = Service<IProgressManager>().Get<InteractiveEventsLaunchAbility::PersistentData>(
            InteractiveEventsLaunchAbility::SaveKey);
        data->PreviousEvents = std::move(history);
        data->IsActive = isActive;
        data->Count = static_cast<int>(data->PreviousEvents.size());
        Service<IProgressManager>().Save(InteractiveEventsLaunchAbility::SaveKey);
    }
};

TEST_F(LauncherTest, TheFirstEventComesAtOnceAndTheNextAfterThePauseOutsideTheRecentOnes) {
    Load();
    EXPECT_EQ(Running(), "A");
    EXPECT_EQ(Launcher().Data().Count, 1);
    EXPECT_EQ(Executor().Launches, 1);
    EXPECT_TRUE(Launcher().IsEventActive(*GameContent().Find<InteractiveEventConfig>("event_A")));

    Executor().Finish();
    EXPECT_EQ(Running(), "none");
    EXPECT_FALSE(Launcher().IsEventActive(*GameContent().Find<InteractiveEventConfig>("event_A")));
    PlaySeconds(9.5);
    EXPECT_EQ(Running(), "none");
    PlaySeconds(1);
    ASSERT_NE(Running(), "none");
    EXPECT_NE(Running(), "A");

    // Each launch drops the oldest of a full buffer, so the last two never come again at once.
    for (int round = 0; round < 12; ++round) {
        // A copy, because the launch changes the history that History refers to. Two of the four
        // events are barred each time, which leaves two to choose from.
        const std::vector<std::string> recent = History();
        FinishAndWait();
        ASSERT_EQ(History().size(), 2u);
        EXPECT_NE(Running(), recent[0]);
        EXPECT_NE(Running(), recent[1]);
    }
}

TEST_F(LauncherTest, ALongerHistoryLosesOneEntryALaunchAndAnEventRunningAtTheEndIsLaunchedAgain) {
    Load();
    SaveHistory({"A", "B", "C"}, true);
    Restart();
    Load();
    // The resume counts as a launch.
    EXPECT_EQ(History(), (std::vector<std::string>{"B", "C", "C"}));
    EXPECT_EQ(Launcher().Data().Count, 4);
    EXPECT_EQ(Running(), "C");
    EXPECT_EQ(Executor().Launches, 1);

    FinishAndWait();
    EXPECT_EQ(History().size(), 3u);
    // The entries before this launch were B, C and C, so A and D are the ones left.
    EXPECT_TRUE(Running() == "A" || Running() == "D") << Running();
}

TEST_F(LauncherTest, ASavedIdThatNamesNoEventFreesTheLauncherForTheNextOne) {
    Load();
    SaveHistory({"A", "Gone"}, true);
    Restart();
    Load();
    // Exactly one error, naming the id. The launcher then counts as idle and waits out the usual
    // pause.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Gone")));
    EXPECT_EQ(Running(), "none");
    PlaySeconds(10.5);
    EXPECT_NE(Running(), "none");
}

class FullBufferLauncherTest : public LauncherTest {
protected:
    FullBufferLauncherTest() : LauncherTest(4) {}
};

// The first launch and three rounds fill the buffer with four entries, so the last two rounds have
// to choose while the whole buffer is taken.
TEST_F(FullBufferLauncherTest, WithEveryEventInTheBufferAnyMayCome) {
    Load();
    for (int round = 0; round < 5; ++round) {
        FinishAndWait();
        EXPECT_NE(Running(), "none");
    }
}

class FailingLauncherTest : public LauncherTest {
protected:
    FailingLauncherTest() : LauncherTest(2, "A") {}
};

TEST_F(FailingLauncherTest, ALaunchThatFailsIsLoggedAndTheRotationGoesOn) {
    Load();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can't launch interactive event")));
    EXPECT_EQ(Running(), "none");
    // The launcher itself stays on even though no event is running, and this is what lets the next
    // one come after the pause.
    EXPECT_TRUE(Launcher().IsActive());
    PlaySeconds(10.5);
    EXPECT_NE(Running(), "none");
    // The failed event counts as a recent one and is not picked again straight away.
    EXPECT_NE(Running(), "A");
}

}  // namespace
}  // namespace cr
