#include "windows/gifts/daily_gifts_window.h"

#include <string>

#include "app/formatters/time_formatter.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/shadow.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/localization/localized_string.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "meta/shop/shop_test.h"

namespace cr {
namespace {

// A first calendar of two weeks, and a repeating one of two days.
class DailyGiftsWindowTest : public ShopTest {
protected:
    DailyGiftsWindowTest()
        : ShopTest({{"configs/gifts/daily_gifts.jsonc", R"({ "$assets": { "daily_gifts": { "$type": "DailyGiftsConfig",
            "Base": { "Days": [ {}, {}, {}, {}, {}, {}, {}, {}, {},
                                { "Rewards": [ { "$type": "CurrencyAmount", "Type": "test_coin", "Value": 9 } ] },
                                {}, {}, {}, {} ] },
            "Extra": { "Days": [ {}, {} ] } } } })"}}) {}

    // Takes each day's gift before `day`, whose gift is left waiting, and opens the window on it.
    DailyGiftsWindow& OpenOnDay(int day) {
        // Each day the calendar opens, and closing it takes the day's gift.
        for (int taken = 0; taken < day; ++taken) {
            Gifts().TryShowPopup();
            PlaySeconds(1.5);
            // The turn of the day queues the calendar as well: close each one that opens.
            for (int closes = 0; closes < 3 && Service<IWindowManager>().TryGetWindow<DailyGiftsWindow>(); ++closes) {
                (void)Service<IWindowManager>().CloseAll();
                PlaySeconds(1);
            }
            NextDayAt(12);
        }
        Gifts().TryShowPopup();
        PlaySeconds(1.5);
        return *Service<IWindowManager>().TryGetWindow<DailyGiftsWindow>();
    }
    static SceneObject& Find(DailyGiftsWindow& window, const std::string& path) {
        return *window.GetObject().Find(path);
    }
    static float PanelY(DailyGiftsWindow& window, int week) {
        return Find(window, "tabs/week" + std::to_string(week) + "/panel").GetTransform().LocalPosition().y;
    }
    static const Material* NameMaterial(DailyGiftsWindow& window, int week) {
        return Find(window, "tabs/week" + std::to_string(week) + "/panel/label").GetComponent<Label>()->GetMaterial();
    }
    // A finger's tap on the middle of a cell, as the screen sees it.
    void TapCell(DailyGiftsWindow& window, const std::string& cell) {
        const Vec2 point = RectTransform::Of(Find(window, "weeks/" + cell)).ScreenCenter();
        System<Input>().QueueTouchDown(0, point);
        Play(1);
        System<Input>().QueueTouchUp(0, point);
        Play(1);
    }
    static float UpY(DailyGiftsWindow& window) {
        return Find(window, "tabs/week0/up").GetTransform().LocalPosition().y;
    }
    static float DownY(DailyGiftsWindow& window) {
        return Find(window, "tabs/week0/down").GetTransform().LocalPosition().y;
    }
};

// On the ninth day the second week shows; a tap on the first week's tab hides it at once, fades the first week's own
// block in over 0.3 s and slides the two plates past each other in the same time, their names changing face.
TEST_F(DailyGiftsWindowTest, EachWeekShowsItsOwnBlockAndItsTabSlidesUpWhileTheOtherSinks) {
    DailyGiftsWindow& window = OpenOnDay(8);
    SceneObject& first = Find(window, "weeks/week0");
    SceneObject& second = Find(window, "weeks/week1");
    ASSERT_GT(UpY(window), DownY(window));
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(second.IsActiveSelf());
    EXPECT_FLOAT_EQ(second.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(PanelY(window, 1), UpY(window));
    EXPECT_FLOAT_EQ(PanelY(window, 0), DownY(window));
    const auto state = [&](const std::string& cell) {
        return Find(window, "weeks/" + cell).GetComponent<DailyGiftsItemView>()->CurrentState();
    };
    EXPECT_EQ(state("week1/day0"), DailyGiftsItemView::State::Complete);
    EXPECT_EQ(state("week1/day1"), DailyGiftsItemView::State::Active);
    EXPECT_EQ(state("week1/day2"), DailyGiftsItemView::State::Lock);
    EXPECT_EQ(Find(window, "weeks/week1/day2/rewards/reward(Clone)/amount").GetComponent<Label>()->PlainText(), "9");
    const Material* lit = NameMaterial(window, 1);
    const Material* dull = NameMaterial(window, 0);
    EXPECT_NE(lit, dull);

    Find(window, "tabs/week0").GetComponent<Button>()->Clicked.Invoke();
    EXPECT_FALSE(second.IsActiveSelf()) << "the last week goes at once";
    EXPECT_TRUE(first.IsActiveSelf());
    PlaySeconds(0.15);
    EXPECT_NEAR(first.GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.08f);
    const float half = (UpY(window) + DownY(window)) / 2;
    EXPECT_NEAR(PanelY(window, 0), half, 3);
    EXPECT_NEAR(PanelY(window, 1), half, 3);
    PlaySeconds(0.2);
    EXPECT_FLOAT_EQ(first.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(PanelY(window, 0), UpY(window));
    EXPECT_FLOAT_EQ(PanelY(window, 1), DownY(window));
    EXPECT_EQ(NameMaterial(window, 0), lit);
    EXPECT_EQ(NameMaterial(window, 1), dull);
    EXPECT_EQ(state("week0/day6"), DailyGiftsItemView::State::Complete);
}

// A day ahead stands on its shadow and takes no tap; today's cell alone is lit and takes its gift.
TEST_F(DailyGiftsWindowTest, OnlyTodaysCellTakesATapAndADayAheadStandsOnItsShadow) {
    DailyGiftsWindow& window = OpenOnDay(1);
    const auto cell = [&](const std::string& name) -> DailyGiftsItemView& {
        return *Find(window, "weeks/week0/" + name).GetComponent<DailyGiftsItemView>();
    };
    const auto hasShadow = [&](const std::string& name) {
        return Find(window, "weeks/week0/" + name).GetComponent<Shadow>()->IsEnabled();
    };
    const auto takesTaps = [&](const std::string& name) {
        return Find(window, "weeks/week0/" + name).GetComponent<Image>()->IsRaycastTarget();
    };
    EXPECT_EQ(std::tuple(hasShadow("day0"), hasShadow("day1"), hasShadow("day2")), std::tuple(false, false, true));
    EXPECT_EQ(std::tuple(takesTaps("day0"), takesTaps("day1"), takesTaps("day2")), std::tuple(false, true, false));

    TapCell(window, "week0/day2");
    TapCell(window, "week0/day0");
    EXPECT_EQ(Gifts().TakeRewardCount(), 1);
    EXPECT_EQ(cell("day2").CurrentState(), DailyGiftsItemView::State::Lock);
    TapCell(window, "week0/day1");
    EXPECT_EQ(Gifts().TakeRewardCount(), 2);
    EXPECT_EQ(cell("day1").CurrentState(), DailyGiftsItemView::State::Complete);
    EXPECT_FALSE(takesTaps("day1"));
}

// Once the first calendar is done only the first week's tab keeps its plate, and the other leads nowhere.
TEST_F(DailyGiftsWindowTest, AfterTheFirstCalendarOnlyTheFirstWeekRemains) {
    DailyGiftsWindow& window = OpenOnDay(14);
    ASSERT_TRUE(Gifts().IsFinishedGeneralDays());
    EXPECT_TRUE(Find(window, "tabs/week0/panel").IsActiveSelf());
    EXPECT_FALSE(Find(window, "tabs/week1/panel").IsActiveSelf());
    Find(window, "tabs/week1").GetComponent<Button>()->Clicked.Invoke();
    PlaySeconds(0.4);
    EXPECT_TRUE(Find(window, "weeks/week0").IsActiveSelf());
    EXPECT_FALSE(Find(window, "weeks/week1").IsActiveSelf());
    EXPECT_EQ(Find(window, "weeks/week0/day0").GetComponent<DailyGiftsItemView>()->CurrentState(),
              DailyGiftsItemView::State::Active);
    EXPECT_EQ(Find(window, "weeks/week0/day1").GetComponent<DailyGiftsItemView>()->CurrentState(),
              DailyGiftsItemView::State::Lock)
        << "a day of the first calendar, taken, is a day ahead in the repeating one";
    EXPECT_FALSE(Find(window, "weeks/week0/day2").IsActiveSelf()) << "past the calendar's end";
}

// The time to the next gift stands out from its line in white, and follows the clock.
TEST_F(DailyGiftsWindowTest, TheTimerLineShowsTheTimeLeftInWhite) {
    DailyGiftsWindow& window = OpenOnDay(0);
    const Label* time = nullptr;
    for (Label* label : window.GetObject().GetComponentsInChildren<Label>()) {
        if (label->GetObject().Name() == "time") {
            time = label;
        }
    }
    ASSERT_NE(time, nullptr);
    PlaySeconds(61);
    const std::string left = TimeFormatter::ToShortTime(Gifts().TimeLeft());
    EXPECT_EQ(time->Text(), Format(Translate("DailyGifts/NextIn"), "<color=white>", left, "</color>"));
    EXPECT_EQ(time->PlainText().find('<'), std::string::npos);
    EXPECT_NE(time->PlainText().find(left), std::string::npos);
}

}  // namespace
}  // namespace cr
