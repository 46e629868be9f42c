/*
 * Scrolls a long list that is shown by a small set of reused cell views and checks which entry
 * each view stands for. The fixture puts a scroll view, an adapter, the recycler and an indexed
 * grid on one canvas. Setup creates the views through a factory and reports each entry that needs
 * filling to a callback. Scrolling then moves one line of views from one end to the other per
 * event, and the tests compare the indices in order, the visible entries and the filled ones.
 */
#include "ui/lists/recycler_view.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/canvas/pointer/pointer_system.h"
#include "engine/content/content.h"
#include "support/canvas_test.h"
#include "ui/lists/indexed_element.h"
#include "ui/lists/indexed_grid.h"

namespace cr {
namespace {

// A viewport of 1000 x 1600 at the top of the screen with cells of 300 x 400 and gaps of 20: three columns, three
// rows in view and two spare, so fifteen views.
class RecyclerViewTest : public CanvasTest {
protected:
    RecyclerViewTest() {
        GameContent().AddFile("templates/fixture_cell.jsonc",
                              R"({ "name": "cell", "RecyclerViewItem": {}, "CanvasGroup": {}, "Image": {} })");
        Show(R"({ "name": "list", "RectTransform": { "Anchor": "Top", "Size": [1000, 1600] }, "ScrollView": {},
                  "RecyclerView": { "Viewport": ".", "Content": "content", "Grid": "content" },
                  "RecyclerViewScrollRectAdapter": { "ScrollRect": ".", "RecyclerView": "." },
                  "children": [ { "name": "content", "RectTransform": { "Anchor": "StretchTop" },
                                  "IndexedGrid": { "CellSize": [300, 400], "Spacing": [20, 20] } } ] })");
        _list = &Get<RecyclerView>("list");
    }

    // The factory puts the cells under the content, where the grid places them, and the callback
    // records which entries were filled. Layouts are rebuilt at the end so that sizes and
    // positions can be read at once.
    void SetUpList(int count) {
        _list->Setup(
            count,
            [this]() -> RecyclerViewItem& {
                return *Instantiate(GameContent().Template("fixture_cell"), &Find("content").GetTransform())
                            .GetComponent<RecyclerViewItem>();
            },
            [this](RecyclerViewItem& item) { _filled.push_back(item.Index()); });
        RebuildLayouts();
    }
    // Lists every view in order, hidden ones too, so the indices can lie below 0 or beyond the
    // last entry.
    std::vector<int> Indices() {
        std::vector<int> indices;
        for (const Handle<RecyclerViewItem>& item : *_list) {
            indices.push_back(item->Index());
        }
        return indices;
    }
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (const Handle<RecyclerViewItem>& item : *_list) {
            // A view without an entry keeps its place in the list and is told apart by its alpha.
            if (item->GetComponent<CanvasGroup>()->Alpha() == 1) {
                shown.push_back(item->Index());
            }
        }
        return shown;
    }
    // Moves the content by that much, up for positive, as one scroll event.
    void Scroll(float up) {
        RectTransform& content = RectOf("content");
        content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, up));
        // Rebuilds the list directly, without the scroll view, so that a jump of any length counts
        // as exactly one event.
        _list->Rebuild();
        RebuildLayouts();
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> range;
        for (int i = from; i < to; ++i) {
            range.push_back(i);
        }
        return range;
    }

    RecyclerView* _list = nullptr;
    std::vector<int> _filled;
};

TEST_F(RecyclerViewTest, AFewViewsStandForAllTheEntriesOfALongList) {
    SetUpList(50);
    EXPECT_EQ(Indices(), Range(0, 15));
    EXPECT_EQ(_filled, Range(0, 15));
    // 50 entries in three columns need 17 lines: 17 * 400 + 16 * 20 = 7120.
    EXPECT_FLOAT_EQ(RectOf("content").Height(), 7120);
    // Cell 4 is the second of the second row.
    const Rect fifth = RectTransform::Of(_list->Items()[4]->GetObject()).ScreenRect();
    const Rect content = RectOf("content").ScreenRect();
    // One cell and one gap to the right is 300 + 20 = 320, and one line down is 400 + 20 = 420.
    // Screen y grows upwards, so the depth is taken from the top edges.
    EXPECT_FLOAT_EQ(fifth.x - content.x, 320);
    EXPECT_FLOAT_EQ(content.y + content.height - (fifth.y + fifth.height), 420);
}

TEST_F(RecyclerViewTest, ViewsBeyondTheEntriesAreHiddenAndTakeNoTouches) {
    SetUpList(7);
    EXPECT_EQ(Shown(), Range(0, 7));
    EXPECT_EQ(_filled, Range(0, 7));
    EXPECT_FLOAT_EQ(RectOf("content").Height(), 3 * 400 + 2 * 20);
    SceneObject& hidden = _list->Items()[7]->GetObject();
    const Graphic* hit = PointerSystem::Raycast(RectTransform::Of(hidden).ScreenCenter());
    // The raycast may meet something else or nothing at all at that spot, but not the hidden cell.
    EXPECT_TRUE(!hit || &hit->GetObject() != &hidden);
    SceneObject& shown = _list->Items()[6]->GetObject();
    EXPECT_EQ(&PointerSystem::Raycast(RectTransform::Of(shown).ScreenCenter())->GetObject(), &shown);

    _filled.clear();
    SetUpList(0);
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_THAT(_filled, testing::IsEmpty());
}

TEST_F(RecyclerViewTest, ScrollingMovesOneLineAtATimeAndKeepsTheIndicesInARow) {
    SetUpList(50);
    _filled.clear();
    // The first line leaves the viewport once its lower edge reaches the top.
    Scroll(399);
    EXPECT_EQ(Indices(), Range(0, 15));
    Scroll(1);
    EXPECT_EQ(Indices(), Range(3, 18));
    // The twelve views that stayed are not filled again; the callback gets just the three entries
    // of the line that moved.
    EXPECT_EQ(_filled, Range(15, 18));
    Scroll(420);
    // The content is now 820 up, which is where the lower edge of the second line lies: 420 + 400.
    EXPECT_EQ(Indices(), Range(6, 21));

    // A jump of several lines moves one; the next event moves the next.
    Scroll(3 * 420);
    EXPECT_EQ(Indices(), Range(9, 24));
    // At 2081 five lines are above the viewport, yet the views start at entry 9, the fourth line.
    // Even a scroll of 1 unit is enough to move the next line.
    Scroll(1);
    EXPECT_EQ(Indices(), Range(12, 27));

    // Back up, the bottom line comes to the top.
    Scroll(-1 - 4 * 420);
    EXPECT_EQ(Indices(), Range(9, 24));
}

TEST_F(RecyclerViewTest, PullingAboveTheFirstEntryHidesWhatComesBeforeIt) {
    SetUpList(50);
    _filled.clear();
    Scroll(-10);
    // The bottom line moves to the top and takes the indices -3 to -1. These have no entries, so
    // they are hidden and the callback is not called for them.
    EXPECT_EQ(Indices(), Range(-3, 12));
    EXPECT_EQ(Shown(), Range(0, 12));
    EXPECT_THAT(_filled, testing::IsEmpty());
    // A new setup counts from 0 again.
    SetUpList(50);
    EXPECT_EQ(Indices(), Range(0, 15));
}

TEST_F(RecyclerViewTest, TheScrollViewDrivesItAndNothingHappensBeforeASetup) {
    // Scrolls while the list has no views yet, so the adapter's event has to pass without effect.
    Get<ScrollView>("list").SetOffset(100);
    Step();
    SetUpList(50);
    // Takes back the early offset of 100, so that the steps below start from the top.
    Get<ScrollView>("list").ScrollToStart();
    Step();
    for (int i = 1; i <= 4; ++i) {
        Get<ScrollView>("list").SetOffset(static_cast<float>(i) * 200);
        Step();
    }
    // The steps end at 800: the first line left at 400 and the second would leave at 820, so one
    // line has moved.
    EXPECT_EQ(Indices(), Range(3, 18));
}

TEST_F(RecyclerViewTest, AGridKeepsAtLeastOneLine) {
    IndexedGrid& grid = Get<IndexedGrid>("content");
    grid.SetConstraintCount(0);
    EXPECT_EQ(grid.ConstraintCount(), 1);
    // At 200 wide not even one cell of 300 fits, and the grid still has to keep one column.
    RectOf("list").SetSize({200, 1600});
    RebuildLayouts();
    SetUpList(10);
    // One column times three lines in view and two spare makes five views.
    EXPECT_EQ(Indices(), Range(0, 5));
}

}  // namespace
}  // namespace cr
