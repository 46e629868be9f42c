/*
 * Types into a text field and picks from a dropdown through the input system, then checks the
 * labels, the values and which objects are active. Both controls find their parts among children
 * by name, such as "text", "caret", "caption" and "list".
 */
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/text_field.h"
#include "engine/canvas/graphics/label.h"
#include "support/canvas_test.h"

namespace cr {

using TextControlsTest = CanvasTest;

TEST_F(TextControlsTest, AFieldEditsWholeCharactersUntilAPressElsewhere) {
    Show(R"({ "name": "field", "RectTransform": { "Size": [600, 100] }, "TextField": {}, "Graphic": {}, "children": [
              { "name": "text", "Label": {}, "children": [ { "name": "caret" } ] }, { "name": "placeholder" } ] })");
    std::vector<std::string> submitted;
    Get<TextField>("field").EditingEnded.AddListener(_canvas.Get(),
                                                     [&](const std::string& text) { submitted.push_back(text); });
    Input& input = System<Input>();
    // No field is being edited yet, so this text must not turn up in the result.
    input.QueueText("ignored");
    Tap("field");
    EXPECT_TRUE(input.IsTextWanted());

    input.QueueText("café€");
    input.QueueKey(Key::Left);
    // The caret stands before the euro sign, so this removes the é as a whole, though it takes
    // more than one byte in UTF-8.
    input.QueueKey(Key::Backspace);
    input.QueueText("<color=red>");
    Step(2);
    Tap(Vec2(0));
    // What was typed counts as plain text: the tag is neither parsed nor dropped. Editing ends
    // once, with the press outside the field.
    EXPECT_THAT(submitted, testing::ElementsAre("caf<color=red>€"));
    EXPECT_EQ(Get<Label>("text").PlainText(), "caf<color=red>€");
    EXPECT_FALSE(input.IsTextWanted());
    EXPECT_FALSE(Find("placeholder").IsActiveSelf());
}

TEST_F(TextControlsTest, ADropdownOpensOnScreenInFrontOfEverything) {
    Show(R"({ "name": "choice", "RectTransform": { "Anchor": "StretchBottom", "Size": 100 },
              "Dropdown": { "Options": ["A", "B", "C"] }, "Graphic": {}, "children": [
                { "name": "caption", "Label": {} },
                { "name": "list", "RectTransform": { "Anchor": "StretchBottom", "Pivot": [0.5, 1] }, "VerticalLayout": {},
                  "SizeFitter": { "Height": true },
                  "children": [ { "name": "item", "RectTransform": { "Size": [0, 100] }, "Button": {}, "Label": { "RaycastTarget": true } } ] } ] },
            { "name": "later", "RectTransform": { "Margins": [0, 0, 0, 100] }, "Graphic": {} })");
    Tap("choice");
    // The list hangs from the lower edge of a control that is already at the bottom of the screen,
    // so it is shifted up into view: three items of 100 from 0 to 300.
    ExpectOnScreen("list", {0, 0, 1000, 300});
    // Hits B, which spans 100 to 200, while "later" covers everything from 100 up and would take
    // the press if the list were not in front.
    Tap(Vec2(500, 150));
    EXPECT_EQ(Get<Dropdown>("choice").Value(), 1);
    EXPECT_EQ(Get<Label>("caption").Text(), "B");

    Tap("choice");
    ExpectOnScreen("list", {0, 0, 1000, 300});
    Tap("later");
    EXPECT_FALSE(Find("list").IsActiveSelf());
}

}  // namespace cr
