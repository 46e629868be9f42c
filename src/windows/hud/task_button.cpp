/*
 * Drives the quest button: a label for one main quest, a badge, and a pulse while rewards wait.
 * Setup is held back until the scene has loaded; from then on, enabling the button renews its
 * quest subscriptions and refreshes it. UpdateQuestNotification picks the quest to show and
 * decides on badge and pulse, and a tap on the label goes to HandleButtonClicked for that quest.
 * `_disposable` holds the manager subscriptions, `_questBtnDisposable` the label's click alone.
 */
#include "windows/hud/task_button.h"

#include <algorithm>

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "app/scenes/i_scene_manager.h"
#include "economy/location/i_location_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/tween/transform_tweens.h"
#include "quests/managers/i_achievements_quest_manager.h"
#include "quests/managers/i_daily_quest_manager.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/managers/i_master_quest_manager.h"
#include "quests/model/quest.h"
#include "ui/windows/i_window_manager.h"
#include "windows/quests/quests_window.h"

namespace cr {

DESCRIBE(TaskButton) {
    FIELD(taskNotification);
    FIELD(manyTaskNotification).Optional();
    FIELD(taskButtonAnimationAnchor);
    FIELD(taskInfoBack);
    FIELD(taskClaimBack);
    FIELD(taskLable);
    FIELD(taskLableBtn);
    FIELD(claimTrack);
    FIELD(isInUpgradeBusinessWindow);
}

namespace {

bool IsClaimable(const Quest<>& quest) {
    return quest.IsConditionsMet() && !quest.IsRewardReceived();
}

}  // namespace

// Counts main quests whose reward can be claimed, adding the master quests only at location index
// 0. One claimable main quest and two master quests give 3 there and 1 elsewhere.
int TaskButton::CountQuestsHaveReward() {
    const auto& main = _mainQuestsManager->ActiveQuests();
    int count =
        static_cast<int>(std::count_if(main.begin(), main.end(), [](const auto& q) { return IsClaimable(*q); }));
    if (_locationManager->CurrentLocationIndex() == 0) {
        const auto& master = _masterQuestManager->ActiveQuests();
        count += static_cast<int>(
            std::count_if(master.begin(), master.end(), [](const auto& q) { return IsClaimable(*q); }));
    }
    return count;
}

void TaskButton::OnFirstFrame() {
    // The resting scale is taken before any pulse starts, as each new pulse begins from it.
    _startScale = taskButtonAnimationAnchor->LocalScale();
    taskNotification->SetActive(false);
    if (manyTaskNotification) {
        manyTaskNotification->SetActive(false);
    }
    _sceneManager->OnFinishLoadChanged.AddListener(this, &TaskButton::OnFinishLoadHandler).AddTo(_disposable);
    // The button may start after the location's load has finished, as a new UI root does.
    if (!_isInit && !_mainQuestsManager->Category().empty()) {
        OnFinishLoadHandler();
    }
}

void TaskButton::OnFinishLoadHandler() {
    // This also drops the load listener added in OnFirstFrame, so the setup does not run again on
    // later loads.
    _disposable.Dispose();
    SubscribeQuests();
    UpdateQuestNotification(true);
    _isInit = true;
}

void TaskButton::OnEnabled() {
    // Before the first setup the quests may not be ready, so enabling does nothing; a button
    // flagged as in the upgrade window skips that wait.
    if (!_isInit && !isInUpgradeBusinessWindow) {
        return;
    }
    // Old subscriptions go first; otherwise each enabling would add another set and every quest
    // event would be handled several times.
    _disposable.Dispose();
    SubscribeQuests();
    UpdateQuestNotification(false);
}

void TaskButton::SubscribeQuests() {
    _generalQuestsManager->QuestActivatedAction()
        .AddListener(this, &TaskButton::OnQuestConditionMet)
        .AddTo(_disposable);
    _generalQuestsManager->QuestConditionsMetAction()
        .AddListener(this, &TaskButton::OnQuestConditionMet)
        .AddTo(_disposable);
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, &TaskButton::OnQuestConditionMet)
        .AddTo(_disposable);
}

void TaskButton::OnClick() {
    // A pending master quest finish takes the tap before anything else, here and in
    // HandleButtonClicked.
    if (_masterQuestManager->IsNeedCallFinish()) {
        _masterQuestManager->TryCallFinish();
        return;
    }
    _windowManager->Open<QuestsWindow>();
}

void TaskButton::HandleButtonClicked(Quest<>* quest) {
    if (_masterQuestManager->IsNeedCallFinish()) {
        _masterQuestManager->TryCallFinish();
        return;
    }
    // A quest with its conditions met is claimed with a sound; an unfinished one is browsed
    // instead.
    if (quest->IsConditionsMet()) {
        _audioManager->PlayOneShot(claimTrack);
        // Held: the claim unregisters it.
        const auto held = quest->shared_from_this();
        quest->ClaimReward(&taskLableBtn->GetTransform());
        return;
    }
    quest->Browse();
}

void TaskButton::UpdateQuestNotification(bool isAnim) {
    const auto& main = _mainQuestsManager->ActiveQuests();
    // The first claimable main quest wins over an earlier unfinished one: with quest 1 open and
    // quest 2 claimable, the label shows quest 2 on the claim background. If none is claimable,
    // the first unfinished quest is shown; if there is none either, the label button is hidden.
    const auto claimable = std::find_if(main.begin(), main.end(), [](const auto& q) { return IsClaimable(*q); });
    const bool hasClaimable = claimable != main.end();
    std::shared_ptr<Quest<>> shown;
    if (hasClaimable) {
        shown = *claimable;
    } else if (const auto open =
                   std::find_if(main.begin(), main.end(), [](const auto& q) { return !q->IsConditionsMet(); });
               open != main.end()) {
        shown = *open;
    }
    if (shown) {
        // The previous quest's click listener is removed before the new one is added, or one tap
        // would act on both quests.
        _questBtnDisposable.Dispose();
        taskLableBtn->GetObject().SetActive(true);
        taskLable->SetText(shown->GetLocalizedTitle());
        Quest<>* quest = shown.get();
        taskLableBtn->Clicked.AddListener(this, [this, quest] { HandleButtonClicked(quest); })
            .AddTo(_questBtnDisposable);
        taskInfoBack->SetActive(!hasClaimable);
        taskClaimBack->SetActive(hasClaimable);
    } else {
        taskLableBtn->GetObject().SetActive(false);
    }

    // Daily quests and achievements count as well, so the badge can show while the label offers
    // nothing to claim.
    if (CountQuestsHaveReward() <= 0 && _dailyQuestManager->GetActiveQuestWithConditionMetCount() <= 0 &&
        _achievementsQuestManager->GetActiveQuestWithConditionMetCount() <= 0) {
        taskButtonAnimationAnchor->SetLocalScale(Vec3(1, 1, 1));
        StopPulse();
        taskNotification->SetActive(false);
        if (manyTaskNotification) {
            manyTaskNotification->SetActive(false);
        }
        return;
    }
    taskNotification->SetActive(true);
    if (manyTaskNotification) {
        manyTaskNotification->SetActive(false);
    }
    // Without animation the badge is updated but no pulse is started, and one already running goes
    // on undisturbed.
    if (!isAnim) {
        return;
    }
    StopPulse();
    taskButtonAnimationAnchor->SetLocalScale(_startScale);
    // Four yoyo legs of 0.5 go up to 1.2 and back twice, ending at the starting scale, so the
    // pause of 2 and the endless restart cause no jump. One cycle lasts 4 * 0.5 + 2 = 4.
    _taskButtonAnimation =
        TweenSequence(this)
            .Append(
                TweenScale(*taskButtonAnimationAnchor, 1.2f, 0.5f).SetEase(Ease::InOutQuad).SetLoops(4, LoopType::Yoyo))
            .AppendInterval(2)
            .SetLoops(-1);
}

void TaskButton::StopPulse() {
    if (_taskButtonAnimation.IsActive()) {
        _taskButtonAnimation.Kill();
    }
    // Clearing the handle leaves no reference to a killed tween, and calling this with no pulse
    // running is harmless.
    _taskButtonAnimation = {};
}

}  // namespace cr
