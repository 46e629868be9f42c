/*
 * Fills one quest row and keeps it current. Binding a quest subscribes the row to the progress,
 * conditions-met and reward-received events, which share one refresh, and that refresh alone
 * decides which button or mark shows. The buttons hand control back to the quest, which browses or
 * claims. Listeners live in two groups, one for the buttons and one for the quest, and both are
 * renewed at each binding.
 */
#include "windows/quests/quest_view.h"

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/composite_config.h"
#include "app/configs/config_parts.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/tween/canvas_tweens.h"
#include "quests/model/quest.h"
#include "windows/quests/quest_reward_view.h"

namespace cr {

DESCRIBE(QuestView) {
    FIELD(_canvasGroup);
    FIELD(_titleLabel);
    FIELD(_progressLabel);
    FIELD(_browseButton);
    FIELD(_claimButton);
    FIELD(completeObject);
    FIELD(claimTrack);
    FIELD(questRewardView);
    FIELD(questRewardParent);
    FIELD(backIconToggleableWidget);
    FIELD(iconImage);
}

void QuestView::Construct(std::shared_ptr<cr::Quest<>> quest, IGroupedDisposable& ownerDisposable,
                          std::function<void()> browseCallback) {
    // Ends the previous binding's click listeners first; without this a row bound twice would
    // answer one click two times.
    _disposableButtons.Dispose();
    if (_questDisposable) {
        _questDisposable->Dispose();
    }
    Quest = std::move(quest);
    _browseCallback = std::move(browseCallback);

    _questDisposable = std::make_shared<CompositeDisposable>();
    // The group is shared: the owner can end it from outside, and the next binding ends it through
    // the row's own pointer.
    ownerDisposable.Add(_questDisposable);
    generalQuestsManager->QuestProgressChangedAction()
        .AddListener(this, &QuestView::OnProgressChanged)
        .AddTo(*_questDisposable);
    generalQuestsManager->QuestConditionsMetAction()
        .AddListener(this, &QuestView::OnProgressChanged)
        .AddTo(*_questDisposable);
    generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, &QuestView::OnProgressChanged)
        .AddTo(*_questDisposable);
    _browseButton->Clicked.AddListener(this, &QuestView::OnBrowse).AddTo(_disposableButtons);
    _claimButton->Clicked.AddListener(this, &QuestView::OnClaim).AddTo(_disposableButtons);

    // Rebinding the same quest skips icon, title and rewards and refreshes only the progress
    // below.
    if (Quest.get() != _lastQuest) {
        _isNeedDeactive = true;
        iconImage->SetOverrideSprite(Quest->Icon());
        _titleLabel->SetText(Quest->GetLocalizedTitle());
        QuestRewardView::ShowRewards(*questRewardParent, *questRewardView, Quest->Rewards());
        _lastQuest = Quest.get();
    }
    OnProgressChanged(Quest.get());
}

void QuestView::OnProgressChanged(cr::Quest<>* quest) {
    // The events are the manager's and not tied to one quest, so the row drops those raised for
    // another.
    if (!Quest || quest != Quest.get()) {
        return;
    }
    const bool isMet = quest->IsConditionsMet();
    const bool isReceived = quest->IsRewardReceived();
    _progressLabel->SetText(quest->Current() + "/" + quest->Target());
    // Unmet shows browse if the quest allows it, met but unclaimed shows claim and the back icon,
    // and received shows only the complete mark.
    _browseButton->GetObject().SetActive(quest->CanBrowse() && !isMet);
    _claimButton->GetObject().SetActive(isMet && !isReceived);
    backIconToggleableWidget->SetActive(isMet && !isReceived);
    completeObject->SetActive(isReceived);
}

void QuestView::OnEnabled() {
    // Hides an already claimed row once per newly bound quest; with the flag cleared, a later
    // enabling leaves it visible.
    if (Quest && Quest->IsRewardReceived() && _isNeedDeactive) {
        GetObject().SetActive(false);
        _isNeedDeactive = false;
    }
}

void QuestView::OnBrowse() {
    Quest->Browse();
    if (_browseCallback) {
        _browseCallback();
    }
}

void QuestView::OnClaim() {
    _audioManager->PlayOneShot(claimTrack);
    // The local copy keeps the quest alive through the call even if the row is bound to another
    // quest meanwhile.
    const auto held = Quest;
    held->ClaimReward(&_claimButton->GetTransform());
}

Task<> QuestView::PlayAppearanceAnimation() {
    _canvasGroup->SetAlpha(0);
    co_await TweenAlpha(_canvasGroup, 1, 0.4f);
}

Task<> QuestView::PlayDisappearanceAnimation() {
    _canvasGroup->SetAlpha(1);
    co_await TweenAlpha(_canvasGroup, 0, 0.4f);
}

}  // namespace cr
