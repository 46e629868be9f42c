#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/localization/localized_string.h"
#include "meta/inventory/booster_item.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"
#include "meta/scouting/scouting_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/garage_window.h"
#include "windows/offers/offer_window.h"
#include "windows/scouting/scouting_window.h"
#include "windows/scouting/select_windows.h"
#include "windows/scouting/squad_settings_window.h"

namespace cr {
namespace {

class ScoutingWindowsTest : public ScoutingMissionsManagerTest {
protected:
    void SetUp() override {
        ScoutingMissionsManagerTest::SetUp();
        Service<IUIManager>().OnActivate();
        Windows().Initialize();
        Play(1);
    }
    static IWindowManager& Windows() { return Service<IWindowManager>(); }
    static void Press(Window& window, std::string_view path) {
        window.GetObject().Find(path)->GetComponent<Button>()->Clicked.Invoke();
    }
    // The texts of the toasts on show.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (SceneObject* toast : Service<IUIManager>().Root()->GetObject().Find("Toasts")->Children()) {
            if (toast->IsActiveInHierarchy()) {
                texts.push_back(toast->GetComponentInChildren<Label>()->Text());
            }
        }
        return texts;
    }
};

// The grey go button lets taps through, so a press without a hero must start nothing; with one it starts the job,
// clears the squad and closes.
TEST_F(ScoutingWindowsTest, GoStartsNothingWithoutAHeroAndSendsTheCrewWithOne) {
    static_cast<void>(Windows().Open<SquadSettingsWindow>({&Mission("test_easy")}));
    PlaySeconds(1);
    auto* window = Windows().TryGetWindow<SquadSettingsWindow>();
    ASSERT_NE(window, nullptr);
    Scouting().SelectTransport(_van.get());
    Press(*window, "footer/goButton");
    PlaySeconds(1);
    EXPECT_TRUE(Scouting().GetMissionsInProgress().empty());
    ASSERT_EQ(Windows().TryGetWindow<SquadSettingsWindow>(), window);

    Scouting().SelectHero(_hero.get());
    Press(*window, "footer/goButton");
    PlaySeconds(1);
    ASSERT_NE(Scouting().GetMissionData("Easy"), nullptr);
    EXPECT_EQ(Scouting().GetMissionData("Easy")->SquadData.Transport, _van->InstanceId);
    EXPECT_TRUE(Scouting().SelectedSquadData().Heroes.empty());
    EXPECT_EQ(Windows().TryGetWindow<SquadSettingsWindow>(), nullptr);
}

// A squad that cannot go yet says in one line what it lacks and where to get it, over the setup and over the list of
// heroes, and a tap on the grey go or on a hero with no seat for them says it again.
TEST_F(ScoutingWindowsTest, ACrewThatCannotGoSaysWhatItLacks) {
    static_cast<void>(Windows().Open<SquadSettingsWindow>({&Mission("test_easy")}));
    static_cast<void>(Windows().Open<SelectFightersWindow>());
    PlaySeconds(1);
    auto* squad = Windows().TryGetWindow<SquadSettingsWindow>();
    auto* fighters = Windows().TryGetWindow<SelectFightersWindow>();
    ASSERT_TRUE(squad && fighters);
    const auto hint = [](Window& window) {
        const SceneObject* line = window.GetObject().Find("hint");
        return line->IsActiveInHierarchy() ? line->GetComponent<Label>()->Text() : std::string();
    };
    EXPECT_EQ(hint(*squad), Translate("Squad/PickCar"));
    EXPECT_EQ(hint(*fighters), Translate("Squad/PickCar"));
    Press(*fighters, "HeroFightItem_Hero_Newsboy");
    Press(*squad, "footer/goButton");
    PlaySeconds(0.5);
    EXPECT_TRUE(Scouting().SelectedSquadData().Heroes.empty());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{Translate("Squad/PickCar"), Translate("Squad/PickCar")}));

    Scouting().SelectTransport(_van.get());
    EXPECT_EQ(hint(*squad), Translate("Squad/PickHero"));
    EXPECT_EQ(hint(*fighters), "");
    Press(*fighters, "HeroFightItem_Hero_Newsboy");
    EXPECT_EQ(hint(*squad), "");

    // The van goes out with the newsboy; the next crew finds every car away, and then none at all.
    Scouting().StartMissionProgress(Mission("test_easy"), Scouting().SelectedSquadData());
    Scouting().ClearSelectedSquad();
    Scouting().SelectTransport(nullptr);
    EXPECT_EQ(hint(*squad), Translate("Squad/CarsAway"));
    ASSERT_TRUE(Inventory().TryRemove(_van, "Test"));
    Scouting().SelectTransport(nullptr);
    EXPECT_EQ(hint(*squad), Translate("Squad/NoCar"));
}

// The setup, the lists opened over it and the garage hang on the map: closing the map, whichever window is on top,
// takes them all away, and closing the setup takes its lists and leaves the map and the garage.
TEST_F(ScoutingWindowsTest, TheListsOfASquadCloseWithWhatTheyWereOpenedOver) {
    for (const bool closesTheMap : {false, true}) {
        static_cast<void>(Windows().Open<ScoutingWindow>());
        static_cast<void>(Windows().Open<SquadSettingsWindow>({&Mission("test_easy")}));
        static_cast<void>(Windows().Open<SelectTransportWindow>({&Mission("test_easy")}));
        static_cast<void>(Windows().Open<GarageWindow>());
        PlaySeconds(1);
        ASSERT_TRUE(Windows().IsOpen<SelectTransportWindow>() && Windows().IsOpen<GarageWindow>());
        Window* closed = closesTheMap ? static_cast<Window*>(Windows().TryGetWindow<ScoutingWindow>())
                                      : static_cast<Window*>(Windows().TryGetWindow<SquadSettingsWindow>());
        Press(*closed, "closeButton");
        PlaySeconds(1);
        EXPECT_FALSE(Windows().IsOpen<SelectTransportWindow>()) << closesTheMap;
        EXPECT_FALSE(Windows().IsOpen<SquadSettingsWindow>()) << closesTheMap;
        EXPECT_EQ(Windows().IsOpen<ScoutingWindow>(), !closesTheMap);
        EXPECT_EQ(Windows().IsOpen<GarageWindow>(), !closesTheMap) << "the garage goes with the map only";
        Windows().CloseAllImmediate();
    }
}

// A second tap on a slot while its list opens finds the list open: it stays the one list, and nothing is logged.
TEST_F(ScoutingWindowsTest, ASlotTappedTwiceOpensItsListOnce) {
    static_cast<void>(Windows().Open<SquadSettingsWindow>({&Mission("test_easy")}));
    PlaySeconds(1);
    auto* window = Windows().TryGetWindow<SquadSettingsWindow>();
    ASSERT_NE(window, nullptr);
    for (const std::string_view slot : {"crew/seats/seat0", "boosterSlot", "carButton"}) {
        Press(*window, slot);
        Press(*window, slot);
        PlaySeconds(1);
    }
    EXPECT_TRUE(Windows().IsOpen<SelectFightersWindow>() && Windows().IsOpen<SelectBoosterWindow>() &&
                Windows().IsOpen<SelectTransportWindow>());
}

// A car sold while its crew is out leaves the way on the map without its picture; the job itself stays.
TEST_F(ScoutingWindowsTest, AJobWhoseCarIsGoneKeepsItsWayWithoutThePicture) {
    Scouting().SelectTransport(_van.get());
    Scouting().SelectHero(_hero.get());
    Scouting().StartMissionProgress(Mission("test_easy"), Scouting().SelectedSquadData());
    ASSERT_TRUE(Inventory().TryRemove(_van, "Test"));
    static_cast<void>(Windows().Open<ScoutingWindow>());
    PlaySeconds(1);
    auto* window = Windows().TryGetWindow<ScoutingWindow>();
    ASSERT_NE(window, nullptr);
    SceneObject* icon = window->GetObject().Find("Mission_Easy");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->IsActiveInHierarchy());
    auto arrows = window->GetObject().Find("map/arrows")->GetComponentsInChildren<ScoutingArrow>();
    ASSERT_EQ(arrows.size(), 1U);
    EXPECT_TRUE(arrows[0]->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(arrows[0]->GetObject().Find("car")->IsActiveSelf());
}

// With every slot taken a start offers the parking place instead; the bought place is one more slot at once, and once
// it is bought a full queue offers nothing more.
TEST_F(ScoutingWindowsTest, AFullQueueOffersAParkingPlaceThatAddsASlot) {
    const OfferConfig& parking = GameContent().Get<OfferConfig>("offer_parking_place");
    auto& offers = Service<IOfferManager>();
    for (const char* mission : {"test_easy", "test_wall"}) {
        Scouting().StartMissionProgress(Mission(mission), Scouting().SelectedSquadData());
    }
    ASSERT_FALSE(offers.IsActive(parking));
    Scouting().StartMissionProgress(Mission("test_later"), Scouting().SelectedSquadData());
    EXPECT_EQ(Scouting().GetMissionsInProgress().size(), 2U);
    EXPECT_TRUE(offers.IsActive(parking));
    PlaySeconds(1);
    ASSERT_NE(Windows().TryGetWindow<OfferWindow>(), nullptr);
    Windows().CloseAllImmediate();

    Object listener;
    int changes = 0;
    Scouting().MaxInProgressMissionsCountChangedAction.AddListener(&listener, [&] { ++changes; });
    offers.TryBuyOffer(parking, {}, "OfferWindow", "Max mission queue", false);
    Play(2);
    EXPECT_EQ(Scouting().MaxInProgressMissionsCount(), 3);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Scouting().CanStartProgressMission());

    Scouting().StartMissionProgress(Mission("test_later"), Scouting().SelectedSquadData());
    ASSERT_FALSE(Scouting().CanStartProgressMission());
    Scouting().StartMissionProgress(Mission("test_later"), Scouting().SelectedSquadData());
    EXPECT_EQ(Scouting().GetMissionsInProgress().size(), 3U);
    EXPECT_FALSE(offers.IsActive(parking)) << "a bought place is not offered again";
}

// The larger view opens on the booster it is given, or on the first one held with nothing chosen yet: its grey take
// button lets taps through and must give the squad nothing.
TEST_F(ScoutingWindowsTest, TheBoosterPreviewGivesTheSquadOnlyAPressedBooster) {
    const auto dice = Add<BoosterItem>("booster_lucky_dice");
    const auto nitro = Add<BoosterItem>("booster_nitro");
    for (const auto& shown : {std::shared_ptr<BoosterItem>(), nitro}) {
        static_cast<void>(Windows().Open<BoostersPreviewWindow>({shown}));
        PlaySeconds(1);
        auto* window = Windows().TryGetWindow<BoostersPreviewWindow>();
        ASSERT_NE(window, nullptr);
        const auto* large = window->GetObject().Find("look/current")->GetComponent<BoosterItemView>();
        EXPECT_EQ(large->BoosterItem(), shown ? shown : dice);
        EXPECT_EQ(window->GetObject().GetComponentsInChildren<BoosterItemView>().size(), 3U)
            << "two cards and the large view";
        Press(*window, "selectButton");
        PlaySeconds(1);
        if (!shown) {
            EXPECT_TRUE(Scouting().SelectedSquadData().Booster.empty());
            Windows().CloseAllImmediate();
        }
    }
    EXPECT_EQ(Scouting().SelectedSquadData().Booster, nitro->InstanceId);
    EXPECT_EQ(Windows().TryGetWindow<BoostersPreviewWindow>(), nullptr);
}

// A slot that a parking place adds opens on the marching panel at once, without waiting for a crew to leave.
TEST_F(ScoutingWindowsTest, TheMarchingPanelOpensTheSlotThatAPlaceAdds) {
    static_cast<void>(Windows().Open<ScoutingWindow>());
    PlaySeconds(1);
    auto* window = Windows().TryGetWindow<ScoutingWindow>();
    ASSERT_NE(window, nullptr);
    SceneObject* lastSlot = window->GetObject().Find("marching/blocks/block2");
    ASSERT_NE(lastSlot, nullptr);
    EXPECT_TRUE(lastSlot->Find("locked")->IsActiveSelf());
    Scouting().IncreaseMaxInProgressMissionsCount(true, 1);
    EXPECT_FALSE(lastSlot->Find("locked")->IsActiveSelf());
    EXPECT_TRUE(lastSlot->Find("free")->IsActiveSelf());
}

}  // namespace
}  // namespace cr
