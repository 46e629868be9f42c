/*
 * Shows one day of the weekly event and redraws it from what the quest managers report. Initialize
 * subscribes to them, picks the starting day and calls ShowDay, which draws the chest, figures,
 * badges, tabs and quest rows. A quest change refreshes the figures and the order of the rows,
 * while choosing a tab sets _currentDay and builds the rows anew. The three day predicates decide
 * what the chest, points, badges and past tabs show. Row subscriptions live in
 * _questViewsDisposable, apart from the window's own, so that rows can be replaced while the
 * window stays subscribed.
 */
#include "windows/quests/events_window.h"

#include <algorithm>

#include "app/formatters/time_formatter.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_manager.h"
#include "quests/managers/i_weekly_quests_manager.h"
#include "quests/model/quest.h"
#include "quests/model/weekly_quests_config.h"
#include "quests/registry/i_general_quests_manager.h"
#include "windows/quests/day_item_view.h"
#include "windows/quests/quest_view.h"
#include "world/camera/camera_active_ability.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(EventsWindow) {
    FIELD(eventNameText);
    FIELD(timeText);
    FIELD(progressBar);
    FIELD(progressValueText);
    FIELD(pointsProgress);
    FIELD(dayItemViews);
    FIELD(chestButton);
    FIELD(rays);
    FIELD(chestNotification);
    FIELD(tasksParent);
    FIELD(_questViewTemplate);
}

void EventsWindow::Initialize() {
    const auto* camera = _unitManager->GetUnit<CameraUnit>();
    _camera = camera ? camera->GetAbility<CameraActiveAbility>() : nullptr;
    // Shared because _disposable holds it too: BuildRows can empty it alone, and disposing of the
    // window's subscriptions also ends those of the rows.
    _questViewsDisposable = std::make_shared<CompositeDisposable>();
    _disposable.Add(_questViewsDisposable);
    const WeeklyQuestsEventConfig* event = _weeklyQuestsManager->CurrentEvent();
    eventNameText->SetText(event ? event->Title.ToString() : std::string());
    chestButton->Clicked.AddListener(this, &EventsWindow::OnChest).AddTo(_disposable);
    _generalQuestsManager->QuestProgressChangedAction()
        .AddListener(this, &EventsWindow::OnQuestChanged)
        .AddTo(_disposable);
    _generalQuestsManager->QuestConditionsMetAction()
        .AddListener(this, &EventsWindow::OnQuestChanged)
        .AddTo(_disposable);
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, &EventsWindow::OnQuestChanged)
        .AddTo(_disposable);
    // The tabs keep the click callback given to them by ShowDay(true) below, so a change of day
    // only applies their states again.
    _weeklyQuestsManager->ChangeDayAction().AddListener(this, [this] { ShowDay(false); }).AddTo(_disposable);
    // The day may lie past the event's last one until the next event starts.
    const int days = static_cast<int>(dayItemViews.size());
    // With 7 tabs a CurrentDay of 9 becomes 6. The inner max keeps the upper bound at 0 when there
    // are no tabs, since std::clamp needs a lower bound no greater than the upper one.
    _currentDay = std::clamp(_weeklyQuestsManager->CurrentDay(), 0, std::max(0, days - 1));
    ShowDay(true);
}

// A day without active quests does not count as met. all_of is true for an empty list, so without
// the first check such a day would light its point and show a finished tab.
bool EventsWindow::IsAllMet(int day) {
    const auto& quests = _generalQuestsManager->GetActiveQuests(_weeklyQuestsManager->DayCategory(day));
    return !quests.empty() &&
           std::all_of(quests.begin(), quests.end(), [](const auto& quest) { return quest->IsConditionsMet(); });
}

// True when no reached quest still waits to be claimed. Unreached quests do not count against it:
// with one quest reached and claimed and two still running the result is true, as it is for an
// empty day.
bool EventsWindow::IsAllRewardsReceived(int day) {
    const auto& quests = _generalQuestsManager->GetActiveQuests(_weeklyQuestsManager->DayCategory(day));
    return std::none_of(quests.begin(), quests.end(),
                        [](const auto& quest) { return quest->IsConditionsMet() && !quest->IsRewardReceived(); });
}

// Needs both halves: the quests of the day all reached, and the manager still willing to pay for
// that day.
bool EventsWindow::IsDayRewardWaiting(int day) {
    return IsAllMet(day) && _weeklyQuestsManager->CanTakeRewardForFinishDay(day);
}

void EventsWindow::ShowDay(bool isRebindDayTabs) {
    ShowChest();
    ShowProgress();
    ShowPoints();
    ShowBadges();
    ShowDayTabs(isRebindDayTabs);
    BuildRows();
}

void EventsWindow::ShowProgress() {
    const auto& quests = _generalQuestsManager->GetActiveQuests(_weeklyQuestsManager->DayCategory(_currentDay));
    const auto met =
        std::count_if(quests.begin(), quests.end(), [](const auto& quest) { return quest->IsConditionsMet(); });
    // The casts matter, as whole-number division would give 0 until the last quest is reached.
    // With 1 of 4 reached the share is 0.25 and the label reads 25%. An empty day is set to 0 to
    // avoid dividing by zero.
    const float share =
        quests.empty() ? 0.f : std::clamp(static_cast<float>(met) / static_cast<float>(quests.size()), 0.f, 1.f);
    progressBar->SetFillAmount(share);
    // The share as it stands: a third reads 33.33333%, not 33%.
    progressValueText->SetText(Format("{0}%", share * 100.f));
}

void EventsWindow::ShowPoints() {
    for (int day = 0; day < static_cast<int>(pointsProgress.size()); ++day) {
        // Points are only switched on here; a day that is not fully reached leaves its point as it
        // was.
        if (IsAllMet(day)) {
            pointsProgress[day]->ActiveComplete();
        }
    }
}

void EventsWindow::ShowBadges() {
    for (int day = 0; day < static_cast<int>(dayItemViews.size()); ++day) {
        // A badge stands for something to collect: a reached quest not yet claimed, or the day's
        // chest.
        dayItemViews[day]->SetNotification(!IsAllRewardsReceived(day) || IsDayRewardWaiting(day));
    }
}

void EventsWindow::ShowChest() {
    const bool isWaiting = IsDayRewardWaiting(_currentDay);
    rays->SetActive(isWaiting);
    chestNotification->SetActive(isWaiting);
}

void EventsWindow::ShowDayTabs(bool isRebind) {
    for (int day = 0; day < static_cast<int>(dayItemViews.size()); ++day) {
        // With _currentDay at 2 and five tabs, tabs 3 and 4 stay Lock, 2 is Today, and 0 and 1 are
        // Finish or HaveReward depending on whether their quests are all reached.
        DayItemView::State state = DayItemView::State::Lock;
        if (day == _currentDay) {
            state = DayItemView::State::Today;
        } else if (day < _currentDay) {
            state = IsAllMet(day) ? DayItemView::State::Finish : DayItemView::State::HaveReward;
        }
        if (isRebind) {
            dayItemViews[day]->Init(state, [this](int index) { OnDayTab(index); });
        } else {
            dayItemViews[day]->ApplyState(state);
        }
    }
}

void EventsWindow::BuildRows() {
    // The old rows' subscriptions end before their objects are destroyed, so no quest event
    // reaches a row on its way out. The new rows then fill the same composite through Construct.
    _questViewsDisposable->Dispose();
    for (const auto& [quest, row] : _questViews) {
        if (row) {
            Destroy(&row->GetObject());
        }
    }
    _questViews.clear();
    const std::string category = _weeklyQuestsManager->DayCategory(_currentDay);
    for (const auto& quest : _generalQuestsManager->GetActiveQuests(category)) {
        QuestView& row = Instantiate(*_questViewTemplate, tasksParent.Get());
        row.Construct(quest, *_questViewsDisposable, [this] { Close(); });
        row.PlayAppearanceAnimation();
        row.GetObject().SetName(Format("QuestView_{0}_{1}", quest->Category(), quest->Number()));
        _questViews[quest.get()] = row;
    }
    Sort();
}

void EventsWindow::Sort() {
    if (_questViews.empty()) {
        return;
    }
    const auto& quests = _generalQuestsManager->GetActiveQuests(_weeklyQuestsManager->DayCategory(_currentDay));
    // Each move puts a row on top, so the row moved last ends up first. For A reached, B not and C
    // reached, the first pass moves B and the second A, then C, giving C, A, B.
    for (const bool isMet : {false, true}) {
        for (const auto& quest : quests) {
            const auto found = _questViews.find(quest.get());
            if (found != _questViews.end() && found->second && quest->IsConditionsMet() == isMet) {
                found->second->GetObject().SetAsFirstSibling();
            }
        }
    }
}

void EventsWindow::OnChest() {
    // ShowChest changes only the rays and the mark, not the button, so a click with nothing to
    // collect has to be turned away here.
    if (!IsDayRewardWaiting(_currentDay)) {
        return;
    }
    _weeklyQuestsManager->TryTakeRewardForFinishDay(_currentDay);
    ShowChest();
    ShowBadges();
}

void EventsWindow::OnQuestChanged() {
    ShowChest();
    ShowProgress();
    ShowPoints();
    ShowBadges();
    // The existing rows are only reordered, as the set of rows changes in BuildRows alone.
    Sort();
}

void EventsWindow::OnDayTab(int day) {
    _currentDay = day;
    BuildRows();
    ShowProgress();
}

void EventsWindow::OnFrame() {
    timeText->SetText(TimeFormatter::ToShortTime(_weeklyQuestsManager->TimeLeft()));
}

void EventsWindow::OnOpenAnimationComplete() {
    if (_camera) {
        _camera->AddDeactivator(this);
    }
}

void EventsWindow::ReleaseCamera() {
    // Reached from both Close and OnDispose, so it can run twice for one window, and also before
    // OnOpenAnimationComplete has registered it if the window closes while still opening.
    if (_camera) {
        _camera->RemoveDeactivator(this);
    }
}

void EventsWindow::Close() {
    ReleaseCamera();
    Window::Close();
}

void EventsWindow::OnDispose() {
    ReleaseCamera();
    // Still null if the window is disposed of before Initialize has run.
    if (_questViewsDisposable) {
        _questViewsDisposable->Dispose();
    }
    _questViews.clear();
}

}  // namespace cr
