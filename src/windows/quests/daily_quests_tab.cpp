/*
 * Runs the daily quests tab: a timer, an experience bar with stage chests, and quest rows.
 * OnInitialize renews the set if needed, then either binds the rows of an earlier opening again or
 * builds new ones. The wallet balance drives both the bar and the chest states, so a change of the
 * experience currency redraws the two together. A received reward removes its row, after which
 * CreateRows adds the quests this has unlocked. The rows live in _views, keyed by the quest's
 * address.
 */
#include "windows/quests/daily_quests_tab.h"

#include <algorithm>

#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/time_formatter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "engine/tween/canvas_tweens.h"
#include "quests/conditions/i_condition.h"
#include "quests/managers/i_daily_quest_manager.h"
#include "quests/model/daily_quests_config.h"
#include "quests/model/quest.h"
#include "ui/widgets/ui_helper.h"
#include "windows/quests/daily_quest_reward_view.h"
#include "windows/quests/quest_view.h"
#include "windows/quests/quests_window.h"

namespace cr {

DESCRIBE(DailyQuestsTab) {
    FIELD(timeText);
    FIELD(progressText);
    FIELD(progressBar);
    FIELD(questViewParent);
    FIELD(_questViewTemplate);
    FIELD(questsCanvasGroup);
    FIELD(refreshColor);
    FIELD(currencyIcon);
    FIELD(rewardViewParent);
    FIELD(_rewardViewTemplate);
    FIELD(lastRewardView);
    FIELD(timerObject);
}

// Without an activation condition the tab is available as soon as there is a config.
bool DailyQuestsTab::IsAvailable() const {
    const DailyQuestsConfig* config = _dailyQuestManager->CurrentDailyQuestsConfig();
    return config && (!config->ActivationCondition || config->ActivationCondition->IsValid());
}

void DailyQuestsTab::OnOpen() {
    QuestsTab::OnOpen();
    timerObject->SetActive(true);
}

void DailyQuestsTab::OnInitialize() {
    _config = _dailyQuestManager->CurrentDailyQuestsConfig();
    if (!_config) {
        return;
    }
    currencyIcon->SetOverrideSprite(_config->ExpCurrency->Config.Get<parts::MainIcon>());
    questsCanvasGroup->SetAlpha(0);
    TweenAlpha(questsCanvasGroup, 1, 0.3f).SetEase(Ease::InCirc).SetDelay(0.1f).AddTo(*Disposable);
    // The format must be ready before the first UpdateTimer below. It carries refreshColor for the
    // whole phrase, and UpdateTimer puts white tags around the time inside it.
    _refreshTimeFormat = UIHelper::AddColorToString(Translate(KEY_REFRESH), refreshColor);
    _timeManager->SecondTickAction.AddListener(this, &DailyQuestsTab::UpdateTimer).AddTo(*Disposable);
    UpdateTimer();
    // The renewal comes before the quests and the balance are read, so everything below works on
    // the current set. Its result decides whether the existing rows can be kept.
    const bool isReset = _dailyQuestManager->IsResetQuestsIfNecessary();
    _dailyQuestManager->QuestConditionsMetAction().AddListener(this, &DailyQuestsTab::Sort).AddTo(*Disposable);
    _dailyQuestManager->QuestRewardReceivedAction()
        .AddListener(this, &DailyQuestsTab::OnQuestRewardReceived)
        .AddTo(*Disposable);
    _walletManager->OnCurrencyChanged
        .AddListener(this,
                     [this](const CurrencyConfig* currency) {
                         if (currency == _config->ExpCurrency) {
                             ShowBar();
                             RefreshStageViews();
                         }
                     })
        .AddTo(*Disposable);
    ShowBar();
    if (!isReset && _isCreated) {
        // The rows made at an earlier opening of this window object are bound again.
        for (const auto& quest : _dailyQuestManager->ActiveQuests()) {
            // A quest without a live row is passed over, for example one whose row was removed
            // after its reward was taken.
            const auto found = _views.find(quest.get());
            if (found != _views.end() && found->second) {
                found->second->Construct(quest, *Disposable, [this] { Window().HardClose(); });
            }
        }
        BuildStageViews();
        Sort();
        return;
    }
    for (const auto& [quest, row] : _views) {
        if (row) {
            Destroy(&row->GetObject());
        }
    }
    // The keys are addresses of quests from the old set. One left behind could match a new quest
    // placed at the same address, and CreateRows would then skip that quest.
    _views.clear();
    _isCreated = true;
    BuildStageViews();
    CreateRows();
}

// The bar ends at the last stage's limit, so Stages must not be empty. With a last limit of 100, a
// balance of 50 fills half, and 120 is cut to 100 and reads 100/100. A last limit of zero shows a
// full bar.
void DailyQuestsTab::ShowBar() {
    const double last = _config->Stages.back()->Limit;
    const double balance = std::min(_walletManager->GetCurrency(_config->ExpCurrency), last);
    progressText->SetText(Format("{0}/{1}", balance, last));
    progressBar->SetFillAmount(last > 0 ? static_cast<float>(balance / last) : 1.f);
}

void DailyQuestsTab::BuildStageViews() {
    const int count = static_cast<int>(_config->Stages.size());
    const double last = _config->Stages.back()->Limit;
    // The copies are made once and reused at later openings. The last stage has its own view, so
    // three stages need two copies and a single stage needs none.
    if (_rewardViews.empty() && count > 1) {
        _rewardViewTemplate->GetObject().SetActive(false);
        for (int stage = 0; stage + 1 < count; ++stage) {
            DailyQuestRewardView& view = Instantiate(*_rewardViewTemplate, &rewardViewParent->GetTransform());
            view.GetObject().SetActive(true);
            view.GetObject().SetName("stage_" + std::to_string(stage));
            // Anchored at its share of the bar, so that it keeps its place whatever width the window gets.
            auto& rect = *view.GetComponent<RectTransform>();
            // With limits of 20, 50 and 100 the first two chests stand at 0.2 and 0.5 of the bar's
            // width.
            const float share = last > 0 ? static_cast<float>(_config->Stages[stage]->Limit / last) : 0;
            Anchors anchors = rect.GetAnchors();
            anchors.Min.x = anchors.Max.x = share;
            rect.SetAnchors(anchors);
            // Zero x puts the chest right at its anchor; the template's own y is kept.
            rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
            _rewardViews.push_back(view);
        }
    }
    _stageBindings.assign(count, nullptr);
    // Bounded by the views as well as by the stages, since the copies are not made again if a
    // later config has more stages.
    for (int stage = 0; stage + 1 < count && stage < static_cast<int>(_rewardViews.size()); ++stage) {
        SetUpStageView(*_rewardViews[stage], stage);
    }
    SetUpStageView(*lastRewardView, count - 1);
}

void DailyQuestsTab::SetUpStageView(DailyQuestRewardView& view, int stage) {
    view.CountLabel->SetText(CurrencyFormatter::ToShortCurrency(_config->Stages[stage]->Limit));
    // Each view gets its own binding, held by both Disposable and _stageBindings. The click
    // captures the stage by value, so every chest claims its own index.
    auto binding = std::make_shared<CompositeDisposable>();
    view.Button->Clicked
        .AddListener(this,
                     [this, stage] {
                         _dailyQuestManager->ClaimReward(stage);
                         // Redrawn straight after the claim, so the chest's look does not wait for
                         // a change of the balance.
                         RefreshStageViews();
                     })
        .AddTo(*binding);
    Disposable->Add(binding);
    _stageBindings[stage] = binding;
    RefreshStageViews();
}

void DailyQuestsTab::RefreshStageViews() {
    const int count = static_cast<int>(_config->Stages.size());
    const double balance = _walletManager->GetCurrency(_config->ExpCurrency);
    for (int stage = 0; stage < count; ++stage) {
        // The last stage maps to lastRewardView and the others to the copies by index; a stage
        // with no view is skipped.
        DailyQuestRewardView* view = stage + 1 == count                              ? lastRewardView.Get()
                                     : stage < static_cast<int>(_rewardViews.size()) ? _rewardViews[stage].Get()
                                                                                     : nullptr;
        if (!view) {
            continue;
        }
        // The claim is tested before the balance, so a claimed chest stays claimed whatever the
        // wallet holds. Otherwise reaching the limit exactly is enough: a balance of 50 makes a
        // stage of 50 ready.
        if (_dailyQuestManager->IsRewardClaimed(stage)) {
            view->SetState(DailyQuestRewardViewState::Claimed);
        } else if (balance >= _config->Stages[stage]->Limit) {
            view->SetState(DailyQuestRewardViewState::ReadyToClaim);
        } else {
            view->SetState(DailyQuestRewardViewState::Locked);
        }
    }
}

// Adds the missing rows and leaves the present ones alone, so it can be called again after each
// removal. A quest gets a row if it has none yet, its reward is not taken and its dependencies are
// rewarded.
void DailyQuestsTab::CreateRows() {
    for (const auto& quest : _dailyQuestManager->ActiveQuests()) {
        if (_views.contains(quest.get()) || quest->IsRewardReceived()) {
            continue;
        }
        if (!_generalQuestsManager->AreDependenciesRewarded(*quest->Config)) {
            continue;
        }
        QuestView& row = Instantiate(*_questViewTemplate, questViewParent.Get());
        row.GetObject().SetName("QuestView_" + quest->Id());
        row.Construct(quest, *Disposable, [this] { Window().HardClose(); });
        row.PlayAppearanceAnimation();
        _views[quest.get()] = row;
    }
    Sort();
}

// Does nothing while a row is playing its disappearance, so the rows are not reordered under the
// animation.
void DailyQuestsTab::Sort() {
    if (_isSortingAllowed && !_views.empty()) {
        SortRowsByNumber(_dailyQuestManager->ActiveQuests(), _views);
    }
}

void DailyQuestsTab::UpdateTimer() {
    timeText->SetText(Format(_refreshTimeFormat, "<color=white>",
                             TimeFormatter::ToShortTime(_dailyQuestManager->TimeLeft()), "</color>"));
}

void DailyQuestsTab::OnQuestRewardReceived(Quest<>* quest) {
    // The lookup uses find because RemoveRow indexes the map, which would insert an empty entry
    // for a quest without a row.
    if (const auto found = _views.find(quest); found != _views.end() && found->second) {
        RemoveRow(quest);
    }
}

// Plays the row out, then destroys and forgets it. After the wait the quest pointer serves as a
// key and is not dereferenced. Sorting is allowed again before CreateRows, because that ends with
// Sort, which would otherwise leave the remaining rows unsorted.
Task<> DailyQuestsTab::RemoveRow(Quest<>* quest) {
    Handle<QuestView> row = _views[quest];
    _isSortingAllowed = false;
    co_await row->PlayDisappearanceAnimation();
    Destroy(&row->GetObject());
    _views.erase(quest);
    _isSortingAllowed = true;
    CreateRows();
}

}  // namespace cr
