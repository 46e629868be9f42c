#include "world/events/police/police_event.h"

#include "support/game_test.h"
#include "world/events/launch/event_markers.h"

namespace cr {
namespace {

// The police executor over one bare police unit, whose markers the test adds and removes as the arrest would.
class PoliceEventTest : public GameTest {
protected:
    PoliceEventTest()
        : GameTest({{"scenes/test_police.jsonc", R"({ "children": [
                        { "name": "events", "GameUnit": {}, "children": [
                            { "name": "police", "PoliceInteractiveEventsExecuteAbility": {
                                "Polices": ["arrest:GameUnit"] } } ] },
                        { "name": "arrest", "GameUnit": {} } ] })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        Scenes().LoadNow("test_police");
        Play(2);
        Executor().OnComplete.AddListener(&_listener, [this] { _results.push_back(Executor().IsWon()); });
    }
    static PoliceInteractiveEventsExecuteAbility& Executor() {
        return *Scenes().FindComponent<PoliceInteractiveEventsExecuteAbility>();
    }
    static GameUnit& Arrest() { return *Scenes().FindObject("arrest")->GetComponent<GameUnit>(); }
    static bool IsOn() { return Arrest().GetAbility<PoliceActivatedMarker>() != nullptr; }

    Object _listener;
    std::vector<bool> _results;
};

TEST_F(PoliceEventTest, AnArrestWhileTheLastSuspectStillRunsWaitsForHimAndIsNotLostByHisEscape) {
    Executor().Launch();
    Play(1);
    ASSERT_TRUE(IsOn());
    Arrest().AddAbility<PoliceCompleteMarker>();  // freed
    EXPECT_EQ(_results, std::vector<bool>{true});
    EXPECT_EQ(Arrest().GetAbility<PoliceCompleteMarker>(), nullptr);

    Executor().Launch();  // the next arrest is due while the suspect runs
    Play(5);
    Arrest().RemoveAbility<PoliceActivatedMarker>();  // he has got away
    Play(1);
    EXPECT_EQ(_results, std::vector<bool>{true});
    EXPECT_TRUE(IsOn());  // and only now do the police come again

    Arrest().RemoveAbility<PoliceActivatedMarker>();  // they drive off with the next one
    EXPECT_EQ(_results, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace cr
