/*
 * Builds a buy button whose ToggleableWidget holds a list of instructions for each state, and
 * checks that setting a state runs its list on the objects named there. SetState stores the state,
 * runs the list and raises StateChangedAction, whereas writing CurrentState alone has no effect
 * until HandleCurrentStateChange is called. Other tests cover a copied widget, the names that
 * instructions give themselves, and a shake and its undoing run without a widget.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "support/canvas_test.h"
#include "ui/widgets/stateful_buttons.h"
#include "ui/widgets/toggleable_widget.h"
#include "ui/widgets/tween_instructions.h"
#include "ui/widgets/widget_instructions.h"

namespace cr {
namespace {

// A buy button whose two states set its plate, its text and a lock in turn; the Active list also sets the plate
// twice, so that only the order tells which sprite stays.
class StatefulWidgetTest : public CanvasTest {
protected:
    StatefulWidgetTest() {
        // The sprites must be in the content before Show, because the state lists refer to them by
        // name.
        GameContent().AddFile("sprites/fixture.jsonc", R"({ "$assets": {
            "green": { "$type": "Sprite", "Panel": { "Fill": "#3DC33B" } },
            "gold": { "$type": "Sprite", "Panel": { "Fill": "#FFBF1C" } },
            "grey": { "$type": "Sprite", "Panel": { "Fill": "#5F6688" } } } })");
        // Only the Inactive list sets an alpha, so a change to Active leaves the group at 0.5. The
        // last Active step names no object, so a step without a target has to pass without an
        // error. The tab lists Locked and Active but not Pressed, which the refused state further
        // down depends on.
        Show(R"({ "name": "buy", "Image": {}, "Button": {}, "CanvasGroup": {},
                  "ToggleableWidget": { "CurrentState": "Inactive", "states": {
                    "Active": { "List": [
                        { "$type": "ImageSetSprite", "image": "buy", "sprite": "gold" },
                        { "$type": "ImageSetSprite", "image": "buy", "sprite": "green" },
                        { "$type": "TextLabelSetColor", "label": "text", "color": "#FFF4DC" },
                        { "$type": "ButtonSetInteractable", "button": "buy", "value": true },
                        { "$type": "ChangeActiveSceneObject", "changeObject": "lock", "isActive": false },
                        { "$type": "ChangeActiveSceneObject", "isActive": true } ] },
                    "Inactive": { "List": [
                        { "$type": "ImageSetSprite", "image": "buy", "sprite": "grey" },
                        { "$type": "TextLabelSetColor", "label": "text", "color": "#A3A9C9" },
                        { "$type": "ButtonSetInteractable", "button": "buy", "value": false },
                        { "$type": "ChangeActiveSceneObject", "changeObject": "lock", "isActive": true },
                        { "$type": "CanvasSetAlpha", "canvasGroup": "buy", "alpha": 0.5 } ] } } },
                  "children": [ { "name": "text", "Label": { "Text": "Buy" } }, { "name": "lock", "Image": {} } ] },
                { "name": "tab", "Image": {}, "Button": {},
                  "TabButton": { "states": { "Locked": { "List": [] }, "Active": { "List": [] } } } })");
        _widget = &Get<ToggleableWidget>("buy");
        // The listener is added after Show, so the template state applied at creation isn't
        // counted and _changes starts from 0.
        _widget->StateChangedAction.AddListener(_widget, [this] { ++_changes; });
    }

    // The sprite is dereferenced, so the image must hold one when this is called; a test that
    // clears the plate has to set a state first.
    std::string_view Plate() { return Get<Image>("buy").GetSprite()->AssetName(); }

    ToggleableWidget* _widget = nullptr;
    int _changes = 0;
};

TEST_F(StatefulWidgetTest, TheTemplateStateIsAppliedWhenTheWidgetIsCreated) {
    // No test code has set a state yet, so these values can only come from the Inactive list run
    // while the widget was being created.
    EXPECT_EQ(Plate(), "grey");
    EXPECT_FALSE(Get<Button>("buy").IsInteractable());
    EXPECT_TRUE(Find("lock").IsActiveSelf());
    EXPECT_EQ(Get<CanvasGroup>("buy").Alpha(), 0.5f);
    EXPECT_EQ(Get<Label>("text").GetColor(), *Color::Parse("#A3A9C9"));
}

TEST_F(StatefulWidgetTest, AStateRunsItsStepsInOrderEveryTimeItIsSet) {
    // The bool form takes true as Active. The list sets gold first and green second, so green on
    // the plate shows that the steps ran in list order.
    _widget->SetState(true);
    EXPECT_EQ(_widget->CurrentState, ToggleableWidgetState::Active);
    EXPECT_EQ(Plate(), "green");
    EXPECT_TRUE(Get<Button>("buy").IsInteractable());
    EXPECT_FALSE(Find("lock").IsActiveSelf());
    EXPECT_EQ(_changes, 1);

    // The same state again runs again.
    Get<Image>("buy").SetSprite(nullptr);
    // The plate was cleared by hand, so only a second run of the list can bring green back;
    // skipping a state that is already set would leave it empty.
    _widget->SetState(ToggleableWidgetState::Active);
    EXPECT_EQ(Plate(), "green");
    EXPECT_EQ(_changes, 2);

    // Writing the state alone shows nothing until it is applied.
    _widget->CurrentState = ToggleableWidgetState::Inactive;
    EXPECT_EQ(Plate(), "green");
    // This runs the list of whatever CurrentState holds, so code that writes the field directly
    // has to call it afterwards.
    _widget->HandleCurrentStateChange();
    EXPECT_EQ(Plate(), "grey");

    // An empty list changes nothing but is still announced; a state without one is refused.
    TabButton& tab = Get<TabButton>("tab");
    int tabChanges = 0;
    tab.StateChangedAction.AddListener(&tab, [&tabChanges] { ++tabChanges; });
    tab.SetState(TabButtonState::Active);
    EXPECT_EQ(tabChanges, 1);
    EXPECT_EQ(&tab.Button(), &Get<Button>("tab"));
    EXPECT_THROW(tab.SetState(TabButtonState::Pressed), Error);
}

TEST_F(StatefulWidgetTest, ACopyOfTheWidgetSetsItsOwnObjects) {
    // The steps refer to the image, button, label and lock of the original. In the copy those
    // references must lead to the copy's own objects, or the original's plate would turn green
    // here.
    SceneObject& copy = Instantiate(Find("buy"), &_canvas->GetTransform());
    copy.GetComponent<ToggleableWidget>()->SetState(true);
    EXPECT_EQ(copy.GetComponent<Image>()->GetSprite()->AssetName(), "green");
    EXPECT_EQ(Plate(), "grey");
}

TEST_F(StatefulWidgetTest, EachStepNamesWhatItDoes) {
    // CanvasSetOrder works on a Canvas, which the template's buy object doesn't have.
    Canvas& canvas = Find("buy").AddComponent<Canvas>();
    // Taking auto&& lets the same lambda accept the steps set up below and the temporaries written
    // straight into the table.
    auto named = [](auto&& step) { return step.Name(); };
    ButtonSetInteractable interactable;
    interactable.button = Get<Button>("buy");
    interactable.value = true;
    CanvasSetAlpha alpha;
    alpha.alpha = 0.25f;
    CanvasSetOrder order;
    order.canvas = canvas;
    order.order = 3;
    ImageSetColor color;
    color.image = Get<Image>("lock");
    color.color = {1, 0.5f, 0, 0.25f};
    TextLabelSetMaterial labelMaterial;
    labelMaterial.label = Get<Label>("text");
    ShakeAnimation shake;
    DeactiveAnimation calm;
    calm.animTrasform = Find("buy").GetTransform();
    // Steps with no target fall back to a fixed word such as canvas, image, text or null, so a
    // half-filled step can still be named. A colour is printed as hex and then as components, with
    // alpha only in the second form: 0.5 * 255 = 127.5 becomes 128, hex 80, so {1, 0.5, 0, 0.25}
    // reads #FF8000 (1.00, 0.50, 0.00, 0.25).
    for (const auto& [name, expected] : std::initializer_list<std::pair<std::string, std::string>>{
             {named(interactable), "buy.interactable = true"},
             {named(alpha), "canvas.alpha = 0.25"},
             {named(order), "buy.sortingOrder = 3"},
             {named(ChangeActiveSceneObject{}), "null.enable = False"},
             {named(color), "lock.color = #FF8000 (1.00, 0.50, 0.00, 0.25)"},
             {named(ImageSetSprite{}), "image.sprite = sprite"},
             {named(ImageSetMaterial{}), "image.material = material"},
             {named(TextLabelSetColor{}), "text.color = #FFFFFF (1.00, 1.00, 1.00, 1.00)"},
             {named(labelMaterial), "text.material = null"},
             {named(shake), "tween_animation = ShakeAnimation"},
             {named(calm), "buy tween_animation = ShakeAnimation"}}) {
        EXPECT_EQ(name, expected);
    }
}

TEST_F(StatefulWidgetTest, ADeactivationUndoesAShakeWithinItsTime) {
    Transform& target = Find("lock").GetTransform();
    ShakeAnimation shake;
    shake.animTrasform = target;
    shake.Execute();
    // Execute only starts the animation, which then runs with the frames; at 1.5 s the target is
    // still enlarged, so there is something to undo.
    Wait(1.5);
    EXPECT_GT(target.LocalScale().x, 1.05f);
    DeactiveAnimation calm;
    calm.animTrasform = target;
    calm.Execute();
    // The calming has to bring both scale and rotation home within this time, although it began
    // from the middle of a shake.
    Wait(1.05);
    EXPECT_NEAR(target.LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(glm::angle(target.LocalRotation()), 0, 1e-4f);
    // One more second would let a shake that was merely covered up pull the scale away from 1
    // again.
    Wait(1);
    EXPECT_NEAR(target.LocalScale().x, 1, 1e-4f);
}

}  // namespace
}  // namespace cr
