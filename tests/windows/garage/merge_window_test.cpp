/*
 * Takes the merge window through choosing three cars, merging them and closing the result. Taps
 * and presses raise the buttons' click events, and the outcome is read from the listed cells, the
 * three slots and the inventory. The first test follows the choice and the cars owned; the second
 * measures in frames when the result window lets itself be closed.
 */
#include "windows/garage/merge_window.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/rect_transform.h"
#include "windows/garage/car_window_test.h"
#include "windows/garage/transport_item_view.h"

namespace cr {
namespace {

class MergeWindowTest : public CarWindowTest<MergeWindow> {
protected:
    // The listed cells, in order.
    static std::vector<TransportItemView*> Listed() {
        std::vector<TransportItemView*> cells;
        SceneObject* parent = Windows().TryGetWindow<MergeWindow>()->GetObject().Find("candidates/content");
        for (TransportItemView* cell : parent->GetComponentsInChildren<TransportItemView>()) {
            // Cells that are switched off do not count as listed, so an index into the result is a
            // position among the visible ones.
            if (cell->GetObject().IsActiveSelf()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    // Empty slots are skipped, so the size is the number of cars chosen so far.
    static std::vector<std::shared_ptr<TransportItem>> Slots() {
        std::vector<std::shared_ptr<TransportItem>> chosen;
        for (const char* slot : {"slot1", "slot2", "slot3"}) {
            auto* view =
                Windows().TryGetWindow<MergeWindow>()->GetObject().Find(slot)->GetComponent<TransportItemView>();
            if (view->Item()) {
                chosen.push_back(view->Item());
            }
        }
        return chosen;
    }
    // The button is on the cell's frame, not on the cell. The click is raised directly, so it is
    // sent even for a car that is already chosen.
    static void Tap(TransportItemView& cell) {
        cell.GetObject().Find("frame")->GetComponent<Button>()->Clicked.Invoke();
    }
    static void Press(std::string_view path) {
        Windows().TryGetWindow<MergeWindow>()->GetObject().Find(path)->GetComponent<Button>()->Clicked.Invoke();
    }
};

TEST_F(MergeWindowTest, AChosenCarKeepsOnlyItsKindListedAndAMergeClearsTheChoiceOnceItsResultCloses) {
    for (int level : {0, 4, 1, 2}) {
        Car("test_van", level);
    }
    Car("test_cab");
    Car("test_cab");
    // This cab is of grade 1, so there are three cabs but no three of one grade.
    Car("test_cab", 0, 1);
    Open();
    EXPECT_EQ(Listed().size(), 4u) << "two cabs of a grade are not enough";

    Tap(*Listed()[1]);
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0]->Level(), 2) << "vans by level: 4, 2, 1, 0";
    Tap(*Listed()[1]);
    EXPECT_EQ(Slots().size(), 1u) << "a chosen car is chosen once";
    // These are the vans of level 4 and 0. With the level 2 van chosen before, that leaves the
    // level 1 van, third in the list, as the inactive one.
    Tap(*Listed()[0]);
    Tap(*Listed()[3]);
    ASSERT_EQ(Slots().size(), 3u);
    EXPECT_EQ(Listed()[2]->State(), TransportItemViewState::Inactive) << "three are chosen";

    Press("mergeButton");
    PlaySeconds(1);
    auto* result = Windows().TryGetWindow<MergeResultWindow>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Slots().size(), 3u) << "the choice stands while the result plays";
    PlaySeconds(5);
    result->GetObject().Find("closeArea")->GetComponent<Button>()->Clicked.Invoke();
    PlaySeconds(1);
    EXPECT_EQ(Windows().TryGetWindow<MergeResultWindow>(), nullptr);
    EXPECT_TRUE(Slots().empty());
    EXPECT_TRUE(Listed().empty()) << "one van is left of grade 0";
    const auto owned = Owned();
    // Seven cars less the three merged, plus the new one. It comes last, one grade up, and has
    // level 4, the highest among the merged levels 2, 4 and 0.
    ASSERT_EQ(owned.size(), 5u);
    EXPECT_EQ(owned.back()->Grade(), 1);
    EXPECT_EQ(owned.back()->Level(), 4);
}

// The new car stands, the info panel opens out to the window's width, and only a second after that may the player
// go on: 2.15 s after the cars have met.
TEST_F(MergeWindowTest, TheResultCanBeClosedOnlyOnceItsInfoHasOpenedOut) {
    for (int i = 0; i < 3; ++i) {
        Car("test_van");
    }
    Open();
    for (size_t i = 0; i < 3; ++i) {
        Tap(*Listed()[i]);
    }
    Press("mergeButton");
    PlaySeconds(0.5);
    auto* result = Windows().TryGetWindow<MergeResultWindow>();
    ASSERT_NE(result, nullptr);
    const SceneObject& firstSource = *result->GetObject().Find("source1");
    const CanvasGroup& close = *result->GetObject().Find("closeArea")->GetComponent<CanvasGroup>();
    const auto& info = *result->GetObject().Find("resultInfo")->GetComponent<RectTransform>();
    int frame = 0;
    std::optional<int> met;
    std::optional<int> closable;
    float narrow = 0;
    // Ends at the first frame in which the window can be closed, or after 480 frames, 8 s at 60 a
    // second, so a result that never opens up fails and does not hang.
    for (; frame < 8 * 60 && !closable; ++frame) {
        Play(1);
        // The first source car going out is taken as the moment the cars meet, and the panel's
        // width then is the one it has to grow from.
        if (!met && !firstSource.IsActiveSelf()) {
            met = frame;
            narrow = info.Width();
        }
        if (close.Interactable) {
            closable = frame;
        }
    }
    ASSERT_TRUE(met && closable);
    // As wide as the window lets it be.
    EXPECT_GT(info.Width(), narrow + 100);
    EXPECT_LE(info.Width(), MergeResultWindow::InfoWidth);
    // 2.15 s is 129 frames, and the tolerance is two and a half, so 127 to 131 frames pass.
    EXPECT_NEAR((*closable - *met) / 60.0, 2.15, 2.5 / 60);
}

}  // namespace
}  // namespace cr
