/*
 * Builds small canvases from JSON and checks how their live components react: a page's state
 * switches its button's objects and layout, and a scrolling image shifts the texture offset of its
 * material. The tests change the state or let time pass with Wait, and then read the components
 * back.
 */
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/render/material.h"
#include "support/canvas_test.h"
#include "ui/elements/image_scrolling.h"
#include "ui/elements/pages_group.h"

namespace cr {
namespace {

using ImagesAndPagesTest = CanvasTest;

TEST_F(ImagesAndPagesTest, ALockedPageHidesItsButtonAndAnOpenedOneGrowsItBack) {
    Show(R"({ "name": "pages", "PagesGroup": { "Pages": [ { "Button": "tab", "State": "Normal" } ] }, "children": [
              { "name": "tab", "Image": {}, "Button": {}, "LayoutElement": { "Min": [200, 100] },
                "PageButton": { "Button": ".", "Background": ".", "LayoutElement": ".",
                                "NormalBackground": { "$type": "Sprite", "Panel": { "Fill": "#262B47" } } }, "children": [
                  { "name": "icon", "Image": {} }, { "name": "lockIcon", "active": false, "Image": {} } ] } ] })");
    Page& page = Get<PagesGroup>("pages").Pages().front();
    std::vector<Page::State> changes;
    page.StateChanged.AddListener(_canvas.Get(), [&](Page&, Page::State state) { changes.push_back(state); });

    // The state is set through the button here and through the page further down. Both routes
    // raise the page's StateChanged, so the recorded list holds the two changes in order.
    page.button->SetPageState(Page::State::Locked);
    EXPECT_FALSE(Find("tab").IsActiveSelf());
    EXPECT_TRUE(_canvas->Find("lockIcon")->IsActiveSelf());
    page.SetState(Page::State::Normal);
    Wait(0.6);
    EXPECT_TRUE(Find("tab").IsActiveSelf());
    EXPECT_FALSE(Find("lockIcon").IsActiveSelf());
    EXPECT_EQ(Get<LayoutElement>("tab").MinSize(), Vec2(0));
    EXPECT_THAT(changes, testing::ElementsAre(Page::State::Locked, Page::State::Normal));
}

TEST_F(ImagesAndPagesTest, AScrollingImageMovesOnlyItsOwnTextureAndComesRound) {
    Show(R"({ "name": "water", "Image": {}, "ImageScrolling": { "Speed": 0.5, "Direction": [1, 0] } },
            { "name": "sky", "Image": {} })");
    const auto offset = [this] { return Get<Image>("water").GetMaterial()->GetVector("TextureScaleOffset"); };
    Wait(1);
    // Speed 0.5 for 1 s along x gives 0.5. After another second the sum is 1, a whole texture,
    // which reads as 0 again. The scale in x stays 1.
    EXPECT_NEAR(offset().z, 0.5f, 0.01f);
    Wait(1);
    EXPECT_NEAR(offset().z, 0, 0.01f);
    EXPECT_EQ(offset().x, 1);
    EXPECT_EQ(Get<Image>("sky").GetMaterial(), nullptr);
}

}  // namespace
}  // namespace cr
