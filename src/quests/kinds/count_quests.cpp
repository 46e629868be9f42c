/*
 * Counts rewarded ads and daily quest claims by adding one for each event heard between activation
 * and disposal, and supplies a quest whose condition is met from the start. The daily quest's
 * go-to also opens the quests window through a coroutine that nobody awaits.
 */
#include "quests/kinds/count_quests.h"

#include "app/ads/i_ad_manager.h"
#include "app/configs/sprite_dictionary.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "quests/managers/i_daily_quest_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/quests/quests_window.h"

namespace cr {

DESCRIBE(WatchAdsConfig) {}

DESCRIBE(WatchAdsData) {}

DESCRIBE(WatchAdsQuest) {}

DESCRIBE(CompleteDailyQuestsConfig) {}

DESCRIBE(CompleteDailyQuestsData) {}

DESCRIBE(CompleteDailyQuestsQuest) {}

DESCRIBE(CompletedConfig) {}

DESCRIBE(CompletedData) {}

DESCRIBE(CompletedQuest) {}

namespace {

// The fallback is used when the dictionary has no sprite of that name, so a missing picture still
// leaves the quest's own icon.
const Sprite* SpriteOr(const char* name, const Sprite* fallback) {
    const Sprite* sprite = SpriteDictionary::Find(name);
    return sprite ? sprite : fallback;
}

}  // namespace

const Sprite* WatchAdsQuest::Icon() const {
    return SpriteOr("icon_AD_2", Quest::Icon());
}

void WatchAdsQuest::OnActivate() {
    _adManager->RewardedAdShown.AddListener(this, [this] { CountOne(); }).AddTo(Disposable);
}

const Sprite* CompleteDailyQuestsQuest::Icon() const {
    return SpriteOr("icon_tytor", Quest::Icon());
}

void CompleteDailyQuestsQuest::OnActivate() {
    _dailyQuestManager->QuestRewardReceivedAction().AddListener(this, [this] { CountOne(); }).AddTo(Disposable);
}

void CompleteDailyQuestsQuest::Browse() {
    OpenDailyTab();
}

Task<> CompleteDailyQuestsQuest::OpenDailyTab() {
    co_await NextFrame();
    // Open can yield no window, so the tab is switched only when one came back.
    if (QuestsWindow* window = co_await _windowManager->Open<QuestsWindow>(QuestsWindow::Payload{1})) {
        window->OpenDailyQuests();
    }
}

const Sprite* CompletedQuest::Icon() const {
    return SpriteOr("icon_tytor", Quest::Icon());
}

}  // namespace cr
