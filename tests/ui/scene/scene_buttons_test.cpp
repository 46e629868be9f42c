/*
 * Drives a repeating button and a scroll list's button through their pointer handlers and counts
 * the events they raise. The fixture puts both components on one object, and its listeners bump
 * counters that are compared after game time has been played. The counters are not reset within a
 * test, so each expected number is a running total.
 */
#include "support/game_test.h"
#include "ui/scene/auto_button.h"
#include "ui/scene/scroll_button.h"

namespace cr {
namespace {

class SceneButtonsTest : public GameTest {
protected:
    SceneButtonsTest()
        : GameTest({{"templates/test/buttons.jsonc", R"({ "RectTransform": {},
                        "AutoButton": { "Delay": 0.5, "Interval": 0.25 }, "ScrollButton": {} })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        SceneObject& object = Instantiate(GameContent().Template("test/buttons"));
        _auto = object.GetComponent<AutoButton>();
        _scroll = object.GetComponent<ScrollButton>();
        _auto->OnClick.AddListener(&_listener, [this] { ++_clicks; });
        _auto->OnRelease.AddListener(&_listener, [this] { ++_releases; });
        _scroll->OnClick.AddListener(&_listener, [this] { ++_scrollClicks; });
    }

    Handle<AutoButton> _auto;
    Handle<ScrollButton> _scroll;
    Object _listener;
    int _clicks = 0;
    int _releases = 0;
    int _scrollClicks = 0;
};

TEST_F(SceneButtonsTest, AHeldButtonRepeatsAfterItsDelayUntilItIsLetGoOrMadeUnusable) {
    _auto->OnPointerDown({});
    EXPECT_EQ(_clicks, 1);
    // The press itself clicks once. The next click is due at 0.5 + 0.25 = 0.75 s, so 0.7 s falls
    // just short of it and a further 0.1 s passes it.
    PlaySeconds(0.7);
    EXPECT_EQ(_clicks, 1) << "the first repeat comes after delay and interval";
    PlaySeconds(0.1);
    EXPECT_EQ(_clicks, 2);
    // Between 0.8 s and 1.3 s the repeats at 1.0 s and 1.25 s fall due, which takes the count from
    // 2 to 4.
    PlaySeconds(0.5);
    EXPECT_EQ(_clicks, 4);

    _auto->OnPointerExit({});
    // The second exit finds the button already let go and must not raise OnRelease again.
    _auto->OnPointerExit({});
    EXPECT_EQ(_releases, 1);
    PlaySeconds(1);
    EXPECT_EQ(_clicks, 4) << "coming back does not start it again";

    _auto->OnPointerDown({});
    _auto->Interactable = false;
    // The press brought the count to 5; the button sees the changed field on a tick, before any
    // repeat is due.
    PlaySeconds(1);
    EXPECT_EQ(_clicks, 5);
    EXPECT_EQ(_releases, 2) << "released at its next tick";
    _auto->OnPointerDown({});
    EXPECT_EQ(_clicks, 5) << "an unusable button takes no press";
}

TEST_F(SceneButtonsTest, AScrollButtonClicksOnlyWhenPressedAndReleasedWithoutADrag) {
    _scroll->OnPointerDown({});
    // Asking about a drag is what cancels the click: the pointer up that follows no longer counts,
    // until a new press starts afresh.
    EXPECT_FALSE(_scroll->AcceptsDrag({})) << "the list scrolls";
    _scroll->OnPointerUp({});
    EXPECT_EQ(_scrollClicks, 0);

    _scroll->OnPointerDown({});
    _scroll->OnPointerUp({});
    EXPECT_EQ(_scrollClicks, 1);

    _scroll->SetInteractable(false);
    _scroll->OnPointerDown({});
    _scroll->OnPointerUp({});
    EXPECT_EQ(_scrollClicks, 1);
}

}  // namespace
}  // namespace cr
