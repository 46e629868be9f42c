#include "windows/garage/merge_window.h"

#include "engine/canvas/controls/button.h"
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
            if (cell->GetObject().IsActiveSelf()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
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
    Car("test_cab", 0, 1);
    Open();
    EXPECT_EQ(Listed().size(), 4u) << "two cabs of a grade are not enough";

    Tap(*Listed()[1]);
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_EQ(Slots()[0]->Level(), 2) << "vans by level: 4, 2, 1, 0";
    Tap(*Listed()[1]);
    EXPECT_EQ(Slots().size(), 1u) << "a chosen car is chosen once";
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
    ASSERT_EQ(owned.size(), 5u);
    EXPECT_EQ(owned.back()->Grade(), 1);
    EXPECT_EQ(owned.back()->Level(), 4);
}

}  // namespace
}  // namespace cr
