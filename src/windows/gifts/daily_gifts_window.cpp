/*
 * Runs a login calendar whose days are cells, grouped into weeks behind tabs. The window fills the
 * cells from the gifts manager and sets their states from the current day; it keeps no record of
 * taken gifts itself. A tap on a cell goes through the window to the manager, and then the cell
 * marks itself complete. A tap on a tab goes to ShowWeek, which swaps the visible block.
 * Initialize must come first: it hides all the blocks, and a week is opened when the opening
 * animation ends.
 */
#include "windows/gifts/daily_gifts_window.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/shadow.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/localization/localized_string.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "meta/gifts/daily_gifts_config.h"
#include "meta/gifts/i_daily_gifts_manager.h"
#include "meta/rewards/i_reward.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "windows/quests/quest_reward_view.h"

namespace cr {

DESCRIBE(DailyGiftsButton) {
    FIELD(_button);
    FIELD(_animPanel);
    FIELD(_nameText);
    FIELD(_activeMaterialText);
    FIELD(_deactiveMaterialText);
    FIELD(_downPosition);
    FIELD(_upPosition);
    FIELD(_nameLocalize);
    FIELD(_speedAnim);
}

// The two Optional images are tested in Init before use. The other single handles are dereferenced
// without a test, so they must be set.
DESCRIBE(DailyGiftsItemView) {
    FIELD(_button);
    FIELD(_dayText);
    FIELD(_frameObject);
    FIELD(_lockObject);
    FIELD(_completeObject);
    FIELD(_shadowBack);
    FIELD(_baseChangeUIButtonActivity);
    FIELD(_greyMaterial);
    FIELD(_ignorImages);
    FIELD(_rewardsParent);
    FIELD(_rewardTemplate);
    FIELD(DayLocalize);
    FIELD(_alphaComplete);
    FIELD(_artDailyGiftsItems);
    FIELD(_backImage).Optional();
    FIELD(_headImage).Optional();
}

DESCRIBE(DailyGiftsItemView::ArtDailyGiftsItem) {
    FIELD(Number);
    FIELD(Back);
    FIELD(HeadColor);
}

DESCRIBE(DailyGiftsWindow::WeekPart) {
    FIELD(DailyGiftsButton);
    FIELD(WeekBlockCanvasGroup);
}

DESCRIBE(DailyGiftsWindow) {
    FIELD(_weekParts);
    FIELD(_dailyGiftsItemViews);
    FIELD(_timeText);
    FIELD(_bottomText);
    FIELD(_timeLocalize);
    FIELD(_collectedLocalize);
    FIELD(_speedAnim);
}

// Can run again on the same tab: dropping the old subscription first keeps one tap from calling
// onClick twice. The index goes back to onClick as it came, from 0, while the name shows index +
// 1.
void DailyGiftsButton::Init(int index, std::function<void(int)> onClick) {
    _disposable.Dispose();
    _nameText->SetText(Format(Translate(_nameLocalize), index + 1));
    _button->Clicked.AddListener(this, [index, onClick] { onClick(index); }).AddTo(_disposable);
    _animPanel->GetObject().SetActive(true);
    Slide(false);
}

void DailyGiftsButton::ChangeState(bool isUp) {
    Slide(isUp);
}

void DailyGiftsButton::Disable() {
    _animPanel->GetObject().SetActive(false);
}

// Stops a slide in progress first, so two tweens never pull the plate to opposite ends; the new
// one starts from wherever the plate is. Unscaled time keeps it moving while game time is paused.
// The text material changes at once, not along with the slide.
void DailyGiftsButton::Slide(bool isUp) {
    KillTweens(_animPanel);
    TweenLocalPosition(_animPanel, (isUp ? _upPosition : _downPosition)->LocalPosition(), _speedAnim)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    _nameText->SetMaterial(isUp ? _activeMaterialText : _deactiveMaterialText);
}

void DailyGiftsButton::OnDestroyed() {
    _disposable.Dispose();
    if (_animPanel) {
        KillTweens(_animPanel);
    }
}

// Subscribes once and reads _onClick at the moment of the tap, so a later Init can swap the
// callback without adding a second listener. The cell stays locked until the window's RefreshDays
// gives it its real state.
void DailyGiftsItemView::OnCreated() {
    ChangeState(State::Lock);
    _button->Clicked
        .AddListener(this,
                     [this] {
                         if (_onClick) {
                             _onClick(GetTransform());
                         }
                         // The window does not refresh the days after a tap, so the cell has to
                         // change its own state.
                         ChangeState(State::Complete);
                     })
        .AddTo(_disposable);
}

// The number counts days from 0 across all the weeks. With seven days to a week, number 9 is
// labelled 10 and takes the art of week 9 / 7 = 1.
void DailyGiftsItemView::Init(int number, std::function<void(Transform&)> onClick) {
    _number = number;
    _onClick = std::move(onClick);
    _dayText->SetText(Format("{0} {1}", Translate(DayLocalize), number + 1));
    const int week = number / DailyGiftsConfig::DaysInWeek;
    // Matched by the week written in the record, not by its place in the list, so the records may
    // come in any order; the first match is used.
    const auto art = std::ranges::find(_artDailyGiftsItems, week, &ArtDailyGiftsItem::Number);
    if (art == _artDailyGiftsItems.end()) {
        return;
    }
    if (_backImage && art->Back) {
        _backImage->SetSprite(art->Back);
    }
    if (_headImage) {
        _headImage->SetColor(art->HeadColor);
    }
}

// Sets every part on or off for each state, so a cell can go from any state to any other, from
// Complete back to Lock included. A value outside the enum is logged and leaves the cell as it
// was.
void DailyGiftsItemView::ChangeState(State state) {
    if (state != State::Lock && state != State::Active && state != State::Complete) {
        Log::Error(Format("<color=red>Haven`t state {0}</color>", static_cast<int>(state)));
        return;
    }
    _state = state;
    _frameObject->SetActive(state == State::Active);
    _lockObject->SetActive(state == State::Lock);
    _completeObject->SetActive(state == State::Complete);
    _shadowBack->SetEnabled(state == State::Lock);
    _baseChangeUIButtonActivity->ChangeActivity(state == State::Active);
    SetGrey(state == State::Complete);
}

void DailyGiftsItemView::SetGrey(bool isGrey) {
    for (const auto& [graphic, alpha] : _greyedAlphas) {
        if (graphic) {
            graphic->SetAlpha(alpha);
        }
    }
    for (const auto& [image, material] : _greyedMaterials) {
        if (image) {
            image->SetMaterial(material);
        }
    }
    _greyedAlphas.clear();
    _greyedMaterials.clear();
    if (!isGrey) {
        return;
    }
    // Inactive children are taken too, so a part switched on later is already grey.
    for (Image* image : GetObject().GetComponentsInChildren<Image>(Inactive::Include)) {
        if (std::ranges::find(_ignorImages, Handle<Image>(image)) != _ignorImages.end()) {
            continue;
        }
        _greyedMaterials.emplace_back(image, image->GetMaterial());
        _greyedAlphas.emplace_back(image, image->GetColor().a);
        image->SetMaterial(_greyMaterial);
        image->SetAlpha(_alphaComplete);
    }
    // Labels only fade: they keep their material, and the ignore list does not cover them.
    for (Label* label : GetObject().GetComponentsInChildren<Label>(Inactive::Include)) {
        _greyedAlphas.emplace_back(label, label->GetColor().a);
        label->SetAlpha(_alphaComplete);
    }
}

void DailyGiftsItemView::AddRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
    QuestRewardView::ShowRewards(*_rewardsParent, *_rewardTemplate, rewards);
}

void DailyGiftsWindow::Initialize() {
    for (size_t week = 0; week < _weekParts.size(); ++week) {
        _weekParts[week].DailyGiftsButton->Init(static_cast<int>(week), [this](int index) { ShowWeek(index); });
        ChangeBlock(*_weekParts[week].WeekBlockCanvasGroup, false, false);
    }
    const auto& days = _dailyGiftsManager->CurrentDailyGiftsData().Days;
    for (size_t number = 0; number < _dailyGiftsItemViews.size(); ++number) {
        DailyGiftsItemView& cell = *_dailyGiftsItemViews[number];
        const bool isDay = number < days.size();
        // A week shorter than its block leaves the cells past the calendar's end empty.
        cell.GetObject().SetActive(isDay);
        if (!isDay) {
            continue;
        }
        cell.Init(static_cast<int>(number), [this](Transform& startPos) { OnDayClick(startPos); });
        // Rewards must be in place before RefreshDays, because SetGrey works on the children it
        // finds at that moment.
        cell.AddRewards(days[number].Rewards);
    }
    RefreshCount();
    RefreshDays();
    // Comes after the loop that calls Init, which switches every plate on. Week 0 keeps its tab,
    // in step with ShowWeek, which turns any other index into 0 in this case.
    if (_dailyGiftsManager->IsFinishedGeneralDays()) {
        for (size_t week = 1; week < _weekParts.size(); ++week) {
            _weekParts[week].DailyGiftsButton->Disable();
        }
    }
}

// With current day 3 and a gift waiting, cells 0 to 2 are complete, 3 is active and the rest are
// locked; without a waiting gift 3 is complete as well. A negative current day locks them all.
void DailyGiftsWindow::RefreshDays() {
    const int currentDay = _dailyGiftsManager->CurrentDay();
    for (int number = 0; number < static_cast<int>(_dailyGiftsItemViews.size()); ++number) {
        DailyGiftsItemView& cell = *_dailyGiftsItemViews[static_cast<size_t>(number)];
        if (number < currentDay) {
            cell.ChangeState(DailyGiftsItemView::State::Complete);
        } else if (number == currentDay) {
            cell.ChangeState(_dailyGiftsManager->HaveReward() ? DailyGiftsItemView::State::Active
                                                              : DailyGiftsItemView::State::Complete);
        } else {
            // A window shown again starts its days ahead locked, not as they were left.
            cell.ChangeState(DailyGiftsItemView::State::Lock);
        }
    }
}

void DailyGiftsWindow::OnOpenAnimationComplete() {
    // A day that turned while the window opened is shown as it now stands.
    RefreshDays();
    // A negative day counts as day 0. The week is not checked against the number of blocks here;
    // ShowWeek does that.
    _currentIndex = std::max(0, _dailyGiftsManager->CurrentDay()) / DailyGiftsConfig::DaysInWeek;
    ShowWeek(_currentIndex);
}

// A fade still running would go on changing the alpha, so it is stopped first. Alpha then starts
// from 0, which makes a block fade in from nothing even if it was already visible. Hiding switches
// the object off at once, so a fade-out would not be seen.
void DailyGiftsWindow::ChangeBlock(CanvasGroup& block, bool isActive, bool isAnimated) {
    KillTweens(Handle<CanvasGroup>(&block));
    block.SetAlpha(0);
    block.GetObject().SetActive(isActive);
    const float alpha = isActive ? 1.0f : 0.0f;
    if (isAnimated) {
        TweenAlpha(Handle<CanvasGroup>(&block), alpha, _speedAnim).SetEase(Ease::Linear).SetUnscaled();
    } else {
        block.SetAlpha(alpha);
    }
}

void DailyGiftsWindow::ShowWeek(int index) {
    // A week past the last block, or one of the weeks that a finished first calendar leaves without a tab, is not
    // there to show.
    const int weeks = static_cast<int>(_weekParts.size());
    if (index < 0 || index >= weeks || (index > 0 && _dailyGiftsManager->IsFinishedGeneralDays())) {
        index = 0;
    }
    if (weeks == 0) {
        return;
    }
    // The stored index can lie past the last block when it was worked out from the day, hence the
    // test. Hiding the old week before showing the new one also lets both be the same: the block
    // goes off, then on, and fades in again.
    if (_currentIndex >= 0 && _currentIndex < weeks) {
        ChangeBlock(*_weekParts[static_cast<size_t>(_currentIndex)].WeekBlockCanvasGroup, false, false);
        _weekParts[static_cast<size_t>(_currentIndex)].DailyGiftsButton->ChangeState(false);
    }
    _currentIndex = index;
    ChangeBlock(*_weekParts[static_cast<size_t>(index)].WeekBlockCanvasGroup, true, true);
    _weekParts[static_cast<size_t>(index)].DailyGiftsButton->ChangeState(true);
}

// The count is read back from the manager rather than raised by one, so it stays right when no
// gift is given.
void DailyGiftsWindow::OnDayClick(Transform& startPos) {
    // The calendar gives today's gift only while it waits.
    _dailyGiftsManager->TryTakeReward(Handle<Transform>(&startPos));
    RefreshCount();
}

void DailyGiftsWindow::RefreshCount() {
    _bottomText->SetText(Format(Translate(_collectedLocalize), _dailyGiftsManager->TakeRewardCount(),
                                _dailyGiftsManager->MaxDayCount()));
}

void DailyGiftsWindow::OnFrame() {
    Duration left = _dailyGiftsManager->TimeLeft();
    if (left < Duration::Zero()) {
        left = Duration::Zero();
    }
    // The colour tags are arguments of their own, so the translated string decides where they
    // stand around the time.
    _timeText->SetText(Format(Translate(_timeLocalize), "<color=white>", TimeFormatter::ToShortTime(left), "</color>"));
}

// Closing asks for the gift with the window's own transform in place of a cell's. The manager
// decides whether there is one to give.
void DailyGiftsWindow::OnDispose() {
    _dailyGiftsManager->TryTakeReward(Handle<Transform>(&GetTransform()));
    RefreshCount();
}

void DailyGiftsWindow::OnDestroyed() {
    for (const WeekPart& part : _weekParts) {
        if (part.WeekBlockCanvasGroup) {
            KillTweens(part.WeekBlockCanvasGroup);
        }
    }
}

}  // namespace cr
