#include "economy/location/completion/location_complete_ability.h"

#include "app/scenes/i_scene_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/render/camera.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/managers/i_master_quest_manager.h"
#include "quests/model/quest.h"
#include "quests/quest_sheet_columns.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "ui/windows/settings/settings_window.h"
#include "windows/location/level_complete_window.h"
#include "world/camera/camera_unit.h"

namespace cr {
namespace {

// Two main quests that are reached as soon as they start, and a milestone that is never reached.
const std::string QuestSheet = QuestSheetOf(
    "FinishMain,F_1,1,,,EarnCurrency,,,,Cash,1,Cash,0,,,\n"
    ",F_2,2,,,EarnCurrency,,,,Cash,1,Cash,0,,,\n"
    "FinishMaster,F_Master,1,,,MasterQuests,,,,Gems,1,,,,,99\n");
const char* const QuestConfigs = R"({ "$assets": {
    "quests_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "Quests" },
    "main": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "FinishMain" },
    "master": { "$type": "QuestsCollection", "OnlineConfigSheet": "quests_sheet", "OnlineConfigId": "FinishMaster" },
    "general": { "$type": "GeneralQuestsConfig" },
    "main_config": { "$type": "MainQuestsConfig", "QuestsCollection": "main", "MaxConcurrentQuestCount": 2 },
    "master_config": { "$type": "MasterMainQuestsConfig", "QuestsCollection": "master" },
    "quests": { "$type": "AllQuestsConfig", "Location": "configs/locations/old_quarter", "MainQuestsConfig": "main_config",
        "GeneralQuestsConfig": "general", "MasterMainQuestsConfig": "master_config" } } })";

// A location with the completion ability, and a camera whose drawing the level-complete window stops.
class LocationCompleteAbilityTest : public GameTest {
protected:
    LocationCompleteAbilityTest()
        : GameTest({{"sheets/Quests.csv", QuestSheet},
                    {"configs/quests/quests.jsonc", QuestConfigs},
                    {"scenes/test_finish.jsonc", R"({ "children": [
                { "name": "location", "LocationUnit": { "Config": "old_quarter" }, "children": [
                    { "name": "completion", "LocationCompleteAbility": {} } ] },
                { "name": "camera", "CameraUnit": { "Camera": "eye:Camera", "CameraConfig": "camera" }, "children": [
                    { "name": "eye", "Camera": {} } ] } ] })"}}) {}

    // The start of a location, up to the end of its pop-ups.
    void StartLocation() {
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Scenes().LoadNow("test_finish");
        Play(2);
        const ILocationManager& locations = Service<ILocationManager>();
        Service<IGeneralQuestsManager>().Activate(locations.CurrentLocationIndex(), locations.IsNewLocation());
        Service<IMainQuestsManager>().Activate(locations.CurrentLocationIndex(), locations.IsNewLocation());
        Service<IMasterQuestManager>().Activate(locations.CurrentLocationIndex(), locations.IsNewLocation());
    }
    // Each is held while it is claimed, as the claim lets go of it.
    static void Claim(const std::string& id) {
        for (const auto& quest : IGeneralQuestsManager::QuestList(Service<IMainQuestsManager>().ActiveQuests())) {
            if (quest->Id() == id) {
                quest->ClaimReward();
            }
        }
    }
    static bool IsShown() { return Service<IWindowManager>().IsOpen<LevelCompleteWindow>(); }
    static bool IsCityDrawn() { return Scenes().FindComponent<CameraUnit>()->Camera->IsEnabled(); }
};

TEST_F(LocationCompleteAbilityTest, TheFirstTestWaitsForTheEndOfTheStartAndThenEveryQuestRewardIsTested) {
    StartLocation();
    Claim("F_1");
    Play(1);
    EXPECT_FALSE(IsShown()) << "a main quest is left";
    Claim("F_2");
    Play(30);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Service<ILocationManager>().CurrentLocationIndex(), 0) << "only the window's button moves on";
    EXPECT_FALSE(IsCityDrawn());
}

// A restart on a location whose quests are all done shows the window again, once the start has finished.
TEST_F(LocationCompleteAbilityTest, AFinishedLocationShowsTheWindowWhenItsStartHasFinished) {
    StartLocation();
    Claim("F_1");
    Claim("F_2");
    Restart();
    StartLocation();
    EXPECT_FALSE(IsShown()) << "not while the location activates";
    Service<ISceneManager>().OnFinishLoad();
    Play(1);
    EXPECT_TRUE(IsShown());
    PlaySeconds(0.2);
    EXPECT_TRUE(IsCityDrawn());
    PlaySeconds(0.2);
    EXPECT_FALSE(IsCityDrawn());

    // A pop-up of the start, such as the day's gift, opens over it and leaves it there.
    Service<IWindowManager>().Open<SettingsWindow>();
    Play(1);
    Service<IWindowManager>().Close<SettingsWindow>();
    Play(1);
    EXPECT_TRUE(IsShown());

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
