#include "windows/gifts/daily_gifts_window.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/canvas_tweens.h"
#include "meta/gifts/daily_gifts_config.h"
#include "meta/gifts/i_daily_gifts_manager.h"
#include "meta/rewards/i_reward.h"
#include "windows/quests/quest_reward_view.h"

namespace cr {

DESCRIBE(DailyGiftsButton) {
    FIELD(_button);
    FIELD(_nameText);
    FIELD(_selectedObject);
    FIELD(_nameLocalize);
}

DESCRIBE(DailyGiftsItemView) {
    FIELD(_button);
    FIELD(_dayText);
    FIELD(_frameObject);
    FIELD(_lockObject);
    FIELD(_completeObject);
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
    FIELD(_weekTabsParent);
    FIELD(_weekTabTemplate);
    FIELD(_dailyGiftsItemViews);
    FIELD(_weekBlockCanvasGroup);
    FIELD(_timeText);
    FIELD(_bottomText);
    FIELD(_timeLocalize);
    FIELD(_collectedLocalize);
}

void DailyGiftsButton::Init(int index, std::function<void(int)> onClick) {
    _disposable.Dispose();
    _nameText->SetText(Format(Translate(_nameLocalize), index + 1));
    _button->Clicked.AddListener(this, [index, onClick] { onClick(index); }).AddTo(_disposable);
    ChangeState(false);
}

void DailyGiftsButton::ChangeState(bool isUp) {
    _selectedObject->SetActive(isUp);
}

void DailyGiftsItemView::OnCreated() {
    _button->Clicked
        .AddListener(this,
                     [this] {
                         if (_onClick) {
                             _onClick(*this);
                         }
                     })
        .AddTo(_disposable);
}

void DailyGiftsItemView::Init(int number, std::function<void(DailyGiftsItemView&)> onClick) {
    _number = number;
    _onClick = std::move(onClick);
    _dayText->SetText(Format("{0} {1}", Translate(DayLocalize), number + 1));
    const int week = number / DailyGiftsConfig::DaysInWeek;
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

void DailyGiftsItemView::ChangeState(State state) {
    _state = state;
    _frameObject->SetActive(state == State::Active);
    _lockObject->SetActive(state == State::Lock);
    _completeObject->SetActive(state == State::Complete);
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
    for (Image* image : GetObject().GetComponentsInChildren<Image>(Inactive::Include)) {
        if (std::ranges::find(_ignorImages, Handle<Image>(image)) != _ignorImages.end()) {
            continue;
        }
        _greyedMaterials.emplace_back(image, image->GetMaterial());
        _greyedAlphas.emplace_back(image, image->GetColor().a);
        image->SetMaterial(_greyMaterial);
        image->SetAlpha(_alphaComplete);
    }
    for (Label* label : GetObject().GetComponentsInChildren<Label>(Inactive::Include)) {
        _greyedAlphas.emplace_back(label, label->GetColor().a);
        label->SetAlpha(_alphaComplete);
    }
}

void DailyGiftsItemView::AddRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
    QuestRewardView::ShowRewards(*_rewardsParent, *_rewardTemplate, rewards);
}

void DailyGiftsWindow::Initialize() {
    const int days = static_cast<int>(_dailyGiftsManager->CurrentDailyGiftsData().Days.size());
    const int weeks = (days + DailyGiftsConfig::DaysInWeek - 1) / DailyGiftsConfig::DaysInWeek;
    for (const WeekPart& part : _weekParts) {
        if (part.DailyGiftsButton) {
            Destroy(&part.DailyGiftsButton->GetObject());
        }
    }
    _weekParts.clear();
    _weekTabTemplate->GetObject().SetActive(false);
    // Once the first calendar is done the repeating one has a single week, and no tabs.
    if (weeks > 1) {
        for (int week = 0; week < weeks; ++week) {
            DailyGiftsButton& tab = Instantiate(*_weekTabTemplate, _weekTabsParent.Get());
            tab.GetObject().SetActive(true);
            tab.Init(week, [this](int index) { ShowWeek(index, true); });
            _weekParts.push_back({Handle<DailyGiftsButton>(&tab), _weekBlockCanvasGroup});
        }
    }
    const int day = std::max(0, _dailyGiftsManager->CurrentDay());
    ShowWeek(std::min(day / DailyGiftsConfig::DaysInWeek, std::max(0, weeks - 1)), false);
    RefreshCount();
}

void DailyGiftsWindow::OnOpenAnimationComplete() {
    const int day = std::max(0, _dailyGiftsManager->CurrentDay());
    ShowWeek(day / DailyGiftsConfig::DaysInWeek, false);
}

void DailyGiftsWindow::ShowWeek(int index, bool isAnimated) {
    const auto& days = _dailyGiftsManager->CurrentDailyGiftsData().Days;
    const int weeks = static_cast<int>((days.size() + DailyGiftsConfig::DaysInWeek - 1) / DailyGiftsConfig::DaysInWeek);
    _currentIndex = std::clamp(index, 0, std::max(0, weeks - 1));
    for (size_t i = 0; i < _weekParts.size(); ++i) {
        _weekParts[i].DailyGiftsButton->ChangeState(static_cast<int>(i) == _currentIndex);
    }
    // The week's days come in over the last ones.
    KillTweens(_weekBlockCanvasGroup);
    _weekBlockCanvasGroup->SetAlpha(isAnimated ? 0.0f : 1.0f);
    if (isAnimated) {
        TweenAlpha(_weekBlockCanvasGroup, 1, _speedAnim);
    }
    const int currentDay = _dailyGiftsManager->CurrentDay();
    for (size_t i = 0; i < _dailyGiftsItemViews.size(); ++i) {
        DailyGiftsItemView& cell = *_dailyGiftsItemViews[i];
        const int number = _currentIndex * DailyGiftsConfig::DaysInWeek + static_cast<int>(i);
        const bool isDay = number < static_cast<int>(days.size());
        cell.GetObject().SetActive(isDay);
        if (!isDay) {
            continue;
        }
        cell.Init(number, [this](DailyGiftsItemView& tapped) { OnDayClick(tapped); });
        cell.AddRewards(days[static_cast<size_t>(number)].Rewards);
        if (number < currentDay) {
            cell.ChangeState(DailyGiftsItemView::State::Complete);
        } else if (number == currentDay) {
            cell.ChangeState(_dailyGiftsManager->HaveReward() ? DailyGiftsItemView::State::Active
                                                              : DailyGiftsItemView::State::Complete);
        } else {
            cell.ChangeState(DailyGiftsItemView::State::Lock);
        }
    }
}

void DailyGiftsWindow::OnDayClick(DailyGiftsItemView& cell) {
    // Only today's cell, while its gift waits, takes anything.
    if (cell.CurrentState() != DailyGiftsItemView::State::Active) {
        return;
    }
    _dailyGiftsManager->TryTakeReward(Handle<Transform>(&cell.GetTransform()));
    cell.ChangeState(DailyGiftsItemView::State::Complete);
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
    _timeText->SetText(Format(Translate(_timeLocalize), TimeFormatter::ToShortTime(left)));
}

void DailyGiftsWindow::OnDispose() {
    _dailyGiftsManager->TryTakeReward(Handle<Transform>(&GetTransform()));
}

}  // namespace cr
