/*
 * Checks composite widgets, which pass Show and SetInteractable on to their elements, and widget
 * queries, which find a widget by its tag. The two panels have different fade times, so the end of
 * the shorter and of the longer can be seen apart. The shop starts switched off, so the query has
 * to look at inactive objects too.
 */
#include "ui/widgets/widget.h"

#include "engine/canvas/canvas_group.h"
#include "engine/content/content.h"
#include "support/canvas_test.h"
#include "ui/widgets/tag.h"
#include "ui/widgets/widget_query.h"

namespace cr {
namespace {

class WidgetTest : public CanvasTest {
protected:
    WidgetTest() {
        GameContent().AddFile("configs/fixture_tags.jsonc", R"({ "$assets": {
            "shop_button": { "$type": "Tag" }, "quests_button": { "$type": "Tag" },
            "find_shop": { "$type": "DefaultWidgetQuery", "Type": "shop_button" } } })");
        Show(R"({ "name": "panels", "CompositeWidget": { "Type": "quests_button", "Elements": ["left", "right"] },
                  "children": [ { "name": "left", "CanvasGroup": { "Alpha": 0 }, "UIElement": { "Duration": 0.2 } },
                                { "name": "right", "CanvasGroup": { "Alpha": 0 }, "UIElement": { "Duration": 0.4 } } ] },
                { "name": "nothing", "CompositeWidget": {} },
                { "name": "shop", "active": false, "CanvasGroup": {}, "UIElement": {},
                  "SingleWidget": { "Type": "shop_button" } })");
    }

    const WidgetQuery& Query() { return GameContent().Get<WidgetQuery>("find_shop"); }
};

TEST_F(WidgetTest, ACompositeWidgetFadesAllItsElementsAndEndsWithTheLast) {
    // With no elements there is nothing to wait for, so the task is finished when the call
    // returns.
    EXPECT_TRUE(Get<CompositeWidget>("nothing").Show().IsFinished());
    const Task<> show = Get<CompositeWidget>("panels").Show();
    // At 0.3 s the left fade of 0.2 s is over while the right one of 0.4 s still runs; 0.15 s more
    // makes 0.45 s, past both.
    Wait(0.3);
    EXPECT_EQ(Get<CanvasGroup>("left").Alpha(), 1);
    EXPECT_TRUE(show.IsRunning());
    Wait(0.15);
    EXPECT_TRUE(show.IsFinished());
    Get<CompositeWidget>("panels").SetInteractable(false);
    EXPECT_FALSE(Get<CanvasGroup>("right").Interactable);
}

TEST_F(WidgetTest, AQueryFindsItsWidgetSwitchedOffAndSearchesAgainOnceItHasGone) {
    Widget* shop = Query().Get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(&shop->GetObject(), &Find("shop"));
    EXPECT_EQ(Query().Get(), shop);

    Destroy(&Find("shop"));
    // No frame has run since Destroy, so the query must already refuse the widget it found before.
    EXPECT_EQ(Query().Get(), nullptr);
    Step();
    SceneObject& another = SceneObject::Create("another", &_canvas->GetTransform());
    another.AddComponent<CanvasGroup>();
    another.AddComponent<SingleWidget>().Type = &GameContent().Get<Tag>("shop_button");
    // The last answer was empty, and the query must not hold on to that, or it would never find
    // this widget.
    EXPECT_EQ(Query().Get(), another.GetComponent<Widget>());
}

}  // namespace
}  // namespace cr
