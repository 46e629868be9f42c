/*
 * Turns each main quest reward into a step of a milestone. The listener set in OnActivate raises
 * the stored CountComplete, and Count takes the manager's LastComplete() off it. Progress, the
 * shown number and the completion test all read that difference.
 */
#include "quests/kinds/master_quests_quest.h"

#include <algorithm>

#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/managers/i_master_quest_manager.h"
#include "quests/model/quest_online_data.h"

namespace cr {

DESCRIBE(MasterQuestsConfig) {
    FIELD(MasterQuestCount);
}

DESCRIBE(MasterQuestsData) {
    FIELD(CountComplete);
}

DESCRIBE(MasterQuestsQuest) {}

void MasterQuestsConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    MasterQuestCount = data.MasterQuestCount;
}

int MasterQuestsQuest::Count() const {
    // With 12 rewards stored and LastComplete() at 10 the count is 2; with 8 stored it is -2,
    // which Current shows as 0.
    return Data->CountComplete - _masterQuestManager->LastComplete();
}

float MasterQuestsQuest::Progress() const {
    return ProgressRatio(Count(), TypedConfig->MasterQuestCount);
}

const Sprite* MasterQuestsQuest::Icon() const {
    return SpriteDictionary::Find("icon_tytor", Quest::Icon());
}

std::string MasterQuestsQuest::Current() const {
    return CurrencyFormatter::ToShortCurrency(std::max(0, Count()));
}

std::string MasterQuestsQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->MasterQuestCount);
}

bool MasterQuestsQuest::EnsureConditionMet() {
    // Enough rewards do not complete the quest while another one is the manager's current quest.
    return _masterQuestManager->CurrentQuest() == this && Count() >= TypedConfig->MasterQuestCount;
}

void MasterQuestsQuest::OnActivate() {
    _mainQuestsManager->QuestRewardReceivedAction()
        .AddListener(this,
                     [this] {
                         // Raised before the notification, so that whoever reacts to it reads the
                         // new count.
                         Data->CountComplete += 1;
                         NotifyProgressChanged();
                     })
        .AddTo(Disposable);
}

}  // namespace cr
