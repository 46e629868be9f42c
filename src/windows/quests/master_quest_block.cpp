/*
 * Shows the current master quest with its title, first reward, progress and place in the series.
 * Init subscribes and draws everything through SetView. Later notices come for quests of every
 * kind, so OnQuestChanged drops those that are not about the current one, and updates just the
 * progress until the conditions are met.
 */
#include "windows/quests/master_quest_block.h"

#include <algorithm>

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/composite_config.h"
#include "app/configs/config_parts.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "meta/rewards/i_reward.h"
#include "quests/managers/i_master_quest_manager.h"
#include "quests/model/quest.h"

namespace cr {

DESCRIBE(MasterQuestBlock) {
    FIELD(upgradeText);
    FIELD(progressText);
    FIELD(rewardText);
    FIELD(titleText);
    FIELD(progressBar);
    FIELD(rewardIconImage);
    FIELD(claimTrack);
}

void MasterQuestBlock::Init() {
    // Drops the subscriptions of an earlier Init; otherwise each further call would add a second
    // set and the claim sound would play more than once.
    _disposable.Dispose();
    _generalQuestsManager->QuestProgressChangedAction()
        .AddListener(this, &MasterQuestBlock::OnQuestChanged)
        .AddTo(_disposable);
    _generalQuestsManager->QuestConditionsMetAction()
        .AddListener(this, &MasterQuestBlock::OnQuestChanged)
        .AddTo(_disposable);
    SetView();
}

void MasterQuestBlock::SetView() {
    Quest<>* quest = _masterQuestManager->CurrentQuest();
    // Without a current quest the block keeps what it showed before.
    if (!quest) {
        return;
    }
    titleText->SetText(quest->GetLocalizedTitle());
    // Only the first reward is shown, even if the quest has several.
    if (!quest->Rewards().empty()) {
        const auto& reward = quest->Rewards().front();
        rewardText->SetText(reward->ToString());
        rewardIconImage->SetOverrideSprite(reward->GetConfig().Get<parts::MainIcon>());
    }
    SetProgress(*quest);
    const int amount = _masterQuestManager->QuestAmount();
    // Counts the quest in progress, so 3 completed out of 10 reads 4/10. The cap keeps it at 10/10
    // once all are completed.
    const int number = std::min(_masterQuestManager->CompleteAmount() + 1, amount);
    upgradeText->SetText(Format(Translate(KEY_LOCALIZE_PROGRESS), Format("{0}/{1}", number, amount)));
}

void MasterQuestBlock::SetProgress(Quest<>& quest) {
    progressText->SetText(quest.Current() + "/" + quest.Target());
    progressBar->SetFillAmount(quest.Progress());
}

void MasterQuestBlock::OnQuestChanged(Quest<>* quest) {
    if (quest != _masterQuestManager->CurrentQuest()) {
        return;
    }
    SetProgress(*quest);
    if (quest->IsConditionsMet()) {
        _audioManager->PlayOneShot(claimTrack);
        // A full redraw, because the current quest and the completed count may both have moved on,
        // which SetProgress alone would not show.
        SetView();
    }
}

}  // namespace cr
