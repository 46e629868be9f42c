#include "economy/location/completion/location_complete_ability.h"

#include "app/scenes/i_scene_manager.h"
#include "economy/location/completion/i_location_quests.h"
#include "engine/canvas/controls/button.h"
#include "engine/render/camera.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/location/level_complete_window.h"
#include "world/camera/camera_unit.h"

namespace cr {
namespace {

// The main quests of a test: complete or not as the test says, and a reward taken when it says so.
class TestLocationQuests : public Object, public ILocationQuests {
public:
    bool IsAllQuestComplete() const override { return IsComplete; }
    const DisposableAction<>& QuestRewardReceivedAction() const override { return RewardReceived; }

    bool IsComplete = false;
    DisposableAction<> RewardReceived;
};

// A location with the completion ability, and a camera whose drawing the level-complete window stops.
class LocationCompleteAbilityTest : public GameTest {
protected:
    LocationCompleteAbilityTest()
        : GameTest({{"scenes/test_finish.jsonc", R"({ "children": [
                { "name": "location", "LocationUnit": { "Config": "old_quarter" }, "children": [
                    { "name": "completion", "LocationCompleteAbility": {} } ] },
                { "name": "camera", "CameraUnit": { "Camera": "eye:Camera", "CameraConfig": "camera" }, "children": [
                    { "name": "eye", "Camera": {} } ] } ] })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        _quests = &_game->GetEngine().Services().Bind<TestLocationQuests>();
    }
    // The start of a location, up to the end of its pop-ups.
    void StartLocation() {
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Scenes().LoadNow("test_finish");
        Play(2);
    }
    static bool IsShown() { return Service<IWindowManager>().IsOpen<LevelCompleteWindow>(); }
    static bool IsCityDrawn() { return Scenes().FindComponent<CameraUnit>()->Camera->IsEnabled(); }

    TestLocationQuests* _quests = nullptr;
};

TEST_F(LocationCompleteAbilityTest, TheFirstTestWaitsForTheEndOfTheStartAndThenEveryQuestRewardIsTested) {
    StartLocation();
    _quests->RewardReceived.Invoke();
    Play(1);
    EXPECT_FALSE(IsShown()) << "main quests are left";

    _quests->IsComplete = true;
    Play(1);
    EXPECT_FALSE(IsShown()) << "nothing has been tested since";
    _quests->RewardReceived.Invoke();
    Play(30);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Service<ILocationManager>().CurrentLocationIndex(), 0) << "only the window's button moves on";
    EXPECT_FALSE(IsCityDrawn());
}

// A restart on a location whose quests are all done shows the window again, once the start has finished.
TEST_F(LocationCompleteAbilityTest, AFinishedLocationShowsTheWindowWhenItsStartHasFinished) {
    _quests->IsComplete = true;
    StartLocation();
    EXPECT_FALSE(IsShown()) << "not while the location activates";
    Service<ISceneManager>().OnFinishLoad();
    Play(1);
    EXPECT_TRUE(IsShown());
    PlaySeconds(0.2);
    EXPECT_TRUE(IsCityDrawn());
    PlaySeconds(0.2);
    EXPECT_FALSE(IsCityDrawn());

    Service<IWindowManager>()
        .TryGetWindow<LevelCompleteWindow>()
        ->GetObject()
        .Find("completeButton")
        ->GetComponent<Button>()
        ->Clicked.Invoke();
    EXPECT_EQ(Service<ILocationManager>().CurrentLocationIndex(), 1);
    Play(1);
    EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace cr
