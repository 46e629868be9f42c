/*
 * Runs the system message manager on a UI root and checks how toasts appear, fade and are reused.
 * Each message shows as a child of the toasts layer, so the tests read both the visible texts and
 * the number of objects made from that layer. Toasts that have finished stay there switched off
 * until a message of the same look needs them.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/label.h"
#include "ui/support/ui_root_test.h"
#include "ui/toasts/system_message_manager.h"
#include "ui/toasts/system_message_popup.h"

namespace cr {
namespace {

class ToastTest : public UIRootTest {
protected:
    ToastTest() {
        // Both looks share one body, so only the object itself tells which pool a toast came from.
        // The group starts at alpha 0, so a message is seen only if its animation raises it.
        const std::string toast =
            R"({ "SystemMessagePopup": { "msgTransform": "message", "canvasGroup": "message:CanvasGroup",
            "text": "message/text" }, "children": [ { "name": "message", "CanvasGroup": { "Alpha": 0 },
                "children": [ { "name": "text", "Label": {} } ] } ] })";
        // The manager is bound in the callback so that it is there for the Initialize call that
        // Start makes afterwards.
        Start(
            {{"templates/fixture_general.jsonc", toast},
             {"templates/fixture_attention.jsonc", toast},
             {"configs/messages.jsonc", R"({ "$type": "SystemMessageConfig", "GeneralPopup": "@fixture_general",
                   "AttantionPopup": "@fixture_attention", "Layer": "fixture_toasts" })"}},
            R"("HighlightTemplate": null)",
            [this](Container& services) { _manager = &services.Bind<SystemMessageManager>(); }, "");
    }

    // The toasts that show, by their text.
    std::vector<std::string> Showing() {
        std::vector<std::string> texts;
        for (SceneObject* toast : Layer("Toasts").Children()) {
            // Finished toasts remain in the layer switched off, so being a child doesn't mean
            // being visible.
            if (toast->IsActiveSelf() && !toast->IsBeingDestroyed()) {
                texts.push_back(toast->Find("text")->GetComponent<Label>()->Text());
            }
        }
        return texts;
    }
    // Counts switched-off toasts too, which is how a reused toast is told from a new one.
    size_t Made() { return Layer("Toasts").Children().size(); }

    SystemMessageManager* _manager = nullptr;
};

TEST_F(ToastTest, ToastsShowAtOnceOverEachOtherAndGoBackToTheirOwnPoolAfterTheirRun) {
    _manager->CreateMessage("Saved");
    _manager->CreateMessage("Built");
    _manager->CreateAttantionMessage("Not enough cash");
    EXPECT_THAT(Showing(), testing::ElementsAre("Saved", "Built", "Not enough cash"));
    Wait(1);
    SceneObject& first = *Layer("Toasts").Children()[0];
    EXPECT_GT(first.Find("message")->GetTransform().LocalPosition().y, 50);
    EXPECT_GT(first.Find("message")->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    // This makes 1 + 1.3 = 2.3 s since the toasts were made, past the end of their run; the later
    // waits of 2.3 s rely on the same length.
    Wait(1.3);
    EXPECT_THAT(Showing(), testing::IsEmpty());

    // Reused from the start of the rise, and never across the two looks.
    SceneObject& attention = *Layer("Toasts").Children()[2];
    // Two general toasts lie idle all this time, so a pool shared by both looks could hand one of
    // them out and leave `attention` switched off. One frame into each pass the height must be
    // below 10 again, although the run before took a message above 50.
    for (int i = 0; i < 3; ++i) {
        _manager->CreateAttantionMessage("Locked");
        Step();
        EXPECT_TRUE(attention.IsActiveSelf());
        EXPECT_LT(attention.Find("message")->GetTransform().LocalPosition().y, 10) << i;
        Wait(2.3);
        EXPECT_EQ(Made(), 3u);
    }
    _manager->CreateMessage("Again");
    _manager->CreateMessage("And again");
    EXPECT_EQ(Made(), 3u);
    EXPECT_THAT(Showing(), testing::ElementsAre("Again", "And again"));
}

TEST_F(ToastTest, ToastsOfAnEarlierRootAreNeverHandedOut) {
    _manager->CreateMessage("Before");
    Wait(2.3);
    // A new activation brings a new root whose toasts layer starts empty, so the idle toast of the
    // former root must not count as a spare.
    _uiManager->OnActivate();
    _manager->CreateMessage("After");
    EXPECT_EQ(Made(), 1u);
    EXPECT_THAT(Showing(), testing::ElementsAre("After"));
}

TEST_F(ToastTest, AWindowOpeningOverAToastFadesItOutButNotOneThatCameWithIt) {
    _manager->CreateMessage("Saved");
    Wait(1);
    _manager->CreateMessage("Not enough cash");
    auto popup = [this](size_t i) { return Layer("Toasts").Children()[i]->GetComponent<SystemMessagePopup>(); };
    // The first toast is 1 s into its run, and the second was made with no frame since. Dismiss
    // fades the first out within 0.3 s and leaves the second to live out its normal run.
    popup(0)->Dismiss();
    popup(1)->Dismiss();
    Wait(0.3);
    EXPECT_THAT(Showing(), testing::ElementsAre("Not enough cash"));
    Wait(2);
    EXPECT_THAT(Showing(), testing::IsEmpty());
    // A dismissed toast is shown again from the start.
    _manager->CreateMessage("Built");
    Wait(1);
    // Were the dismissal's fade still at work on the reused toast, its alpha would not be back
    // above one half.
    EXPECT_GT(Layer("Toasts").Children()[0]->Find("message")->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
}

}  // namespace
}  // namespace cr
