/*
 * Checks what the garage window shows for the cars the player owns: which one is chosen, whether a
 * merge is marked, and when the upgrade gives way to the cap. The first fixture starts from an
 * inventory that each test fills with its own cars. The second builds on the scouting tests, since
 * a car has to be sent on a mission there before the window can show it as away.
 */
#include "windows/garage/garage_window.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "meta/scouting/scouting_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/car_window_test.h"
#include "windows/garage/transport_item_view.h"

namespace cr {
namespace {

class GarageWindowTest : public CarWindowTest<GarageWindow> {
protected:
    static SceneObject& Find(std::string_view path) {
        SceneObject* found = Windows().TryGetWindow<GarageWindow>()->GetObject().Find(path);
        // A wrong path stops the test with the path in the message, before the null pointer is
        // used.
        Require(found != nullptr, "No " + std::string(path));
        return *found;
    }
    // Asks about the whole hierarchy, so a badge that is on inside a hidden panel counts as not
    // shown.
    static bool Shows(std::string_view path) { return Find(path).IsActiveInHierarchy(); }
    // The choice is read from the panel of the selected car; it is null when no car is chosen.
    static std::shared_ptr<TransportItem> Chosen() {
        return Find("selectedCar").GetComponent<TransportItemView>()->Item();
    }
};

TEST_F(GarageWindowTest, WithNoCarsNothingIsChosenAndThereIsNothingToBuyOrMerge) {
    Open();
    EXPECT_EQ(Chosen(), nullptr);
    EXPECT_EQ(Find("cost/amount").GetComponent<Label>()->Text(), "-");
    EXPECT_FALSE(Find("upgradeButton").GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Shows("mergeButton/badge"));
    EXPECT_FALSE(Find("carName").GetComponent<Label>()->Text().empty()) << "the panel says that there is no car";
    EXPECT_FALSE(Shows("gradeStripe"));
}

TEST_F(GarageWindowTest, TheBestCarIsChosenTheMergeIsMarkedForThreeOfAKindAndACappedCarShowsItsCap) {
    Car("test_van", 1);
    Car("test_van", 0);
    // Level 2 and grade 1, while the vans are of grade 0. The cab was added last, so it is its
    // grade and not its place in the inventory that puts it first.
    Car("test_cab", 2, 1);
    Open();
    ASSERT_NE(Chosen(), nullptr);
    EXPECT_EQ(Chosen()->Config(), Config("test_cab")) << "the higher grade comes first";
    EXPECT_FALSE(Shows("mergeButton/badge"));
    EXPECT_TRUE(Shows("costPanel"));
    EXPECT_TRUE(Shows("gradeStripe"));

    // The third van of grade 0 completes the set. Their levels are 1, 0 and 2, so a merge asks for
    // the same kind and grade but not the same level. The window is already open, so the change
    // has to be announced and given a frame.
    Car("test_van", 2);
    Inventory().NotifyDeferredChanges();
    Play(1);
    EXPECT_TRUE(Shows("mergeButton/badge")) << "three vans of a grade";
    Chosen()->SetLevel(4);
    Play(1);
    EXPECT_TRUE(Shows("maxPanel")) << "the cab is at the cap of its grade";
    EXPECT_FALSE(Shows("costPanel"));
    EXPECT_FALSE(Find("upgradeButton").GetComponent<Button>()->IsInteractable());
}

// Three vans of a kind, one of which goes out on a job.
class GarageOnMissionTest : public ScoutingMissionsManagerTest {
protected:
    void SetUp() override {
        ScoutingMissionsManagerTest::SetUp();
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        // With the van from the base fixture these two make the three that a merge takes.
        Add<TransportItem>("test_van");
        Add<TransportItem>("test_van");
        Play(1);
    }
};

// A car out on a job shows so, cannot be chosen, and does not count towards a merge.
TEST_F(GarageOnMissionTest, ACarOnAMissionCannotBeChosenNorCountsTowardsAMerge) {
    // Fetches the window anew on each call, because the test closes it and opens it again in
    // between.
    const auto isBadged = [] {
        return Service<IWindowManager>()
            .TryGetWindow<GarageWindow>()
            ->GetObject()
            .Find("mergeButton/badge")
            ->IsActiveInHierarchy();
    };
    (void)Service<IWindowManager>().Open<GarageWindow>();
    PlaySeconds(1);
    ASSERT_TRUE(isBadged()) << "three vans at home";
    (void)Service<IWindowManager>().CloseAll();
    PlaySeconds(1);

    // The car and the hero are selected first, as the squad data that starts the mission is made
    // from that selection.
    Scouting().SelectTransport(_van.get());
    Scouting().SelectHero(_hero.get());
    Scouting().StartMissionProgress(Mission("test_easy"), Scouting().SelectedSquadData());
    (void)Service<IWindowManager>().Open<GarageWindow>();
    PlaySeconds(1);
    EXPECT_FALSE(isBadged()) << "one of them is out";
    const auto& window = *Service<IWindowManager>().TryGetWindow<GarageWindow>();
    int onMission = 0;
    for (const TransportItemView* cell : window.GetObject().GetComponentsInChildren<TransportItemView>()) {
        // The panel of the selected car is a view of the same type, so it is left out by name, and
        // inactive cells are passed over. That leaves exactly one cell for the van.
        if (cell->Item() == _van && cell->GetObject().IsActiveInHierarchy() &&
            cell->GetObject().Name() != "selectedCar") {
            EXPECT_EQ(cell->State(), TransportItemViewState::OnMission);
            ++onMission;
        }
        if (cell->State() == TransportItemViewState::Selected) {
            EXPECT_NE(cell->Item(), _van);
        }
    }
    EXPECT_EQ(onMission, 1);
}

}  // namespace
}  // namespace cr
