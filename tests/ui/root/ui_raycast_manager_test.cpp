/*
 * Lays two images and a label out on a canvas and asks the raycast manager at the centre of each
 * whether the pointer is over UI.
 */
#include "ui/root/ui_raycast_manager.h"

#include "support/canvas_test.h"

namespace cr {
namespace {

using UIRaycastManagerTest = CanvasTest;

TEST_F(UIRaycastManagerTest, WhatTakesPointersCountsHoweverClearAndWhatLetsThemThroughDoesNot) {
    // A colour with alpha 0 leaves the image a target, while BlocksRaycasts false takes an opaque
    // one out; the label has no image at all.
    Show(R"({ "name": "glass", "RectTransform": { "Anchor": "Left", "Size": 400 }, "Image": { "Color": "#00000000" } },
            { "name": "faded", "RectTransform": { "Anchor": "Right", "Size": 400 }, "Image": {},
              "CanvasGroup": { "BlocksRaycasts": false } },
            { "name": "label", "RectTransform": { "Anchor": "Top", "Size": 400 }, "Label": { "Text": "Rosa" } })");
    const UIRaycastManager raycasts;
    for (const auto& [name, isOver] : {std::pair{"glass", true}, {"faded", false}, {"label", false}}) {
        EXPECT_EQ(raycasts.IsPointerOverUI(RectOf(name).ScreenCenter()), isOver) << name;
    }
    EXPECT_FALSE(raycasts.IsPointerOverUI({500, 1389}));
}

}  // namespace
}  // namespace cr
