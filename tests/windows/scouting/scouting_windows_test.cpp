#include <cmath>

#include "app/clock/i_time_manager.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "engine/scene/transform.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/booster_item.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"
#include "meta/scouting/scouting_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/garage_window.h"
#include "windows/heroes/heroes_window.h"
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

// The arrow stands for the job's whole time, so a crew that takes half of it starts half way along and moves on with
// the clock, wherever the map stood as it laid the way; the line is drawn in whole tiles and stops short of the job.
TEST_F(ScoutingWindowsTest, AnArrowsMarkerShowsTheShareOfTheJobsTimeGone) {
    Scouting().SelectTransport(_van.get());
    Scouting().SelectHero(_hero.get());
    const ScoutingMissionConfig& mission = Mission("test_easy");
    Scouting().StartMissionProgress(mission, Scouting().SelectedSquadData());
    const auto record = Scouting().GetMissionData(mission.Id);
    ASSERT_NE(record, nullptr);
    record->FinishTime = Service<ITimeManager>().CurrentDateTime().AddSeconds(mission.TimeToComplete / 2);
    // The map lays the way as it opens and is measured once it stands.
    static_cast<void>(Windows().Open<ScoutingWindow>());
    PlaySeconds(1);
    auto* window = Windows().TryGetWindow<ScoutingWindow>();
    ASSERT_NE(window, nullptr);
    auto arrows = window->GetObject().Find("map/arrows")->GetComponentsInChildren<ScoutingArrow>();
    ASSERT_EQ(arrows.size(), 1U);
    const Vec3 start = arrows[0]->GetTransform().Position();
    const Vec3 end = window->GetObject().Find("Mission_Easy")->GetTransform().Position();
    const Transform& marker = arrows[0]->GetObject().Find("marker")->GetTransform();
    const auto share = [&] { return glm::distance(start, marker.Position()) / glm::distance(start, end); };
    EXPECT_NEAR(share(), 0.5f + 1.0f / mission.TimeToComplete, 0.02f);
    PlaySeconds(mission.TimeToComplete / 4);
    EXPECT_NEAR(share(), 0.75f + 1.0f / mission.TimeToComplete, 0.02f);

    // In the units of the line, which the map scales to fit the screen.
    const Transform& space = *arrows[0]->GetTransform().Parent();
    const float length = glm::distance(space.InverseTransformPoint(start), space.InverseTransformPoint(end));
    const float drawn = arrows[0]->GetObject().Find("line")->GetComponent<RectTransform>()->SizeDelta().y;
    EXPECT_EQ(std::fmod(drawn, 40.0f), 0);
    EXPECT_LE(drawn, length);
    EXPECT_GT(drawn, length - 40);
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

// The chance follows a hero who levels up while the window is open, and a chance beyond certain shakes its bonus
// until the squad falls short again.
TEST_F(ScoutingWindowsTest, TheChanceFollowsALevelUpAndOnlyABonusShakes) {
    const auto second = Add<HeroItem>("hero_bookkeeper");
    Scouting().SelectTransport(_van.get());
    Scouting().SelectHero(_hero.get());
    static_cast<void>(Windows().Open<SquadSettingsWindow>({&Mission("test_close")}));
    PlaySeconds(1);
    auto* window = Windows().TryGetWindow<SquadSettingsWindow>();
    ASSERT_NE(window, nullptr);
    SceneObject& chance = window->GetObject().GetComponentsInChildren<ChanceSquadWinWidget>().front()->GetObject();
    const Label& percent = *chance.Find("line/percent")->GetComponent<Label>();
    const SceneObject& bonus = *chance.Find("line/bonus");
    EXPECT_EQ(percent.PlainText(), "75%");
    EXPECT_FALSE(bonus.IsActiveSelf());
    const Vec3 rest = bonus.GetTransform().LocalPosition();

    Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 1e9, true);
    ASSERT_TRUE(Service<IHeroesManager>().CanUpgradeLevel(_hero.get()));
    Service<IHeroesManager>().TryUpgradeLevel(_hero.get());
    PlaySeconds(1);
    EXPECT_EQ(percent.PlainText(), "78%");

    Scouting().SelectHero(second.get());
    PlaySeconds(1);
    ASSERT_TRUE(bonus.IsActiveSelf());
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Play(1);
        furthest = std::max(furthest, glm::length(bonus.GetTransform().LocalPosition() - rest));
    }
    EXPECT_GT(furthest, 0.5f);
    EXPECT_LE(furthest, 3.0f);

    Scouting().SelectHero(second.get());
    PlaySeconds(1);
    EXPECT_FALSE(bonus.IsActiveSelf());
    EXPECT_LT(glm::length(bonus.GetTransform().LocalPosition() - rest), 1e-3f);
}

// Heaviest first; of equal weight the hero listed later comes first. The heroes button leads to their upgrades and is
// marked while one can be raised.
TEST_F(ScoutingWindowsTest, TheFightersComeHeaviestFirstAndLeadToTheHeroes) {
    // Two of a kind that the job does not favour weigh the same.
    Add<HeroItem>("hero_bookkeeper");
    Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 0, true);
    static_cast<void>(Windows().Open<SquadSettingsWindow>({&Mission("test_wall")}));
    PlaySeconds(1);
    const auto order = [] {
        std::vector<std::string> names;
        for (const SceneObject* card :
             Windows().TryGetWindow<SelectFightersWindow>()->GetObject().Find("heroes/content")->Children()) {
            if (card->IsActiveSelf()) {
                names.push_back(card->Name().substr(card->Name().rfind('_') + 1));
            }
        }
        return names;
    };
    static_cast<void>(Windows().Open<SelectFightersWindow>());
    PlaySeconds(1);
    auto* fighters = Windows().TryGetWindow<SelectFightersWindow>();
    ASSERT_NE(fighters, nullptr);
    EXPECT_THAT(order(), testing::ElementsAre("Bookkeeper", "Newsboy"));
    const SceneObject& mark = *fighters->GetObject().Find("buttons/heroesButton/badge");
    EXPECT_FALSE(mark.IsActiveSelf());
    Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 1e9, true);
    Play(2);
    EXPECT_TRUE(mark.IsActiveSelf());
    Windows().CloseImmediate<SelectFightersWindow>();
    Service<IHeroesManager>().TryUpgradeLevel(_hero.get());
    static_cast<void>(Windows().Open<SelectFightersWindow>());
    PlaySeconds(1);
    fighters = Windows().TryGetWindow<SelectFightersWindow>();
    ASSERT_NE(fighters, nullptr);
    EXPECT_THAT(order(), testing::ElementsAre("Newsboy", "Bookkeeper"));
    Press(*fighters, "buttons/heroesButton");
    PlaySeconds(1);
    EXPECT_TRUE(Windows().IsOpen<HeroesWindow>());
}

// A list fades in once its sheet has risen, 0.3 s after it opens over another 0.3 s, and leaves at once as it closes.
TEST_F(ScoutingWindowsTest, AListFadesInAfterItsSheetAndGoesAtOnce) {
    static_cast<void>(Windows().Open<SquadSettingsWindow>({&Mission("test_easy")}));
    PlaySeconds(1);
    static_cast<void>(Windows().Open<SelectTransportWindow>({&Mission("test_easy")}));
    Play(1);
    auto* cars = Windows().TryGetWindow<SelectTransportWindow>();
    ASSERT_NE(cars, nullptr);
    const CanvasGroup& list = *cars->GetObject().Find("cars")->GetComponent<CanvasGroup>();
    PlaySeconds(0.25);
    EXPECT_EQ(list.Alpha(), 0);
    PlaySeconds(0.2);
    EXPECT_GT(list.Alpha(), 0.2f);
    EXPECT_LT(list.Alpha(), 0.95f);
    PlaySeconds(0.2);
    EXPECT_EQ(list.Alpha(), 1);
    Press(*cars, "closeButton");
    Play(1);
    EXPECT_EQ(list.Alpha(), 0);
}

// The note on a crew's chance stays folded while the map opens, never showing for a moment, and grows out of nothing
// and back in 0.3 s at each press.
TEST_F(ScoutingWindowsTest, TheMapsNoteStaysFoldedAsItOpensAndFoldsOutAtAPress) {
    static_cast<void>(Windows().Open<ScoutingWindow>());
    Play(1);
    auto* window = Windows().TryGetWindow<ScoutingWindow>();
    ASSERT_NE(window, nullptr);
    const Transform& note = window->GetObject().Find("map/info")->GetTransform();
    for (int frame = 0; frame < 40; ++frame) {
        Play(1);
        ASSERT_EQ(note.LocalScale(), Vec3(0)) << "frame " << frame;
    }
    Press(*window, "top/infoButton");
    PlaySeconds(0.15);
    EXPECT_GT(note.LocalScale().x, 0.2f);
    EXPECT_LT(note.LocalScale().x, 0.95f);
    PlaySeconds(0.2);
    EXPECT_EQ(note.LocalScale(), Vec3(1));
    Press(*window, "top/infoButton");
    PlaySeconds(0.35);
    EXPECT_EQ(note.LocalScale(), Vec3(0));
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
