#include "quests/kinds/count_quests.h"

#include "app/ads/i_ad_manager.h"
#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "quests/managers/i_daily_quest_manager.h"
#include "quests/model/quest_online_data.h"
#include "ui/windows/i_window_manager.h"
#include "windows/quests/quests_window.h"

namespace cr {

DESCRIBE(WatchAdsConfig) {
    FIELD(TargetCount);
}

DESCRIBE(WatchAdsData) {
    FIELD(Counter);
}

DESCRIBE(WatchAdsQuest) {}

DESCRIBE(CompleteDailyQuestsConfig) {
    FIELD(TargetCount);
}

DESCRIBE(CompleteDailyQuestsData) {
    FIELD(Counter);
}

DESCRIBE(CompleteDailyQuestsQuest) {}

DESCRIBE(CompletedConfig) {}

DESCRIBE(CompletedData) {}

DESCRIBE(CompletedQuest) {}

namespace {

const Sprite* SpriteOr(const char* name, const Sprite* fallback) {
    const Sprite* sprite = SpriteDictionary::Find(name);
    return sprite ? sprite : fallback;
}

}  // namespace

void WatchAdsConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    TargetCount = data.WatchAdsCount;
}

void CompleteDailyQuestsConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    TargetCount = data.DailyQuestsCount;
}

const Sprite* WatchAdsQuest::Icon() const {
    return SpriteOr("icon_AD_2", Quest::Icon());
}

std::string WatchAdsQuest::Current() const {
    return CurrencyFormatter::ToShortCurrency(Data->Counter);
}

std::string WatchAdsQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetCount);
}

std::string WatchAdsQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage), TypedConfig->TargetCount);
}

void WatchAdsQuest::OnActivate() {
    _adManager->RewardedAdShown
        .AddListener(this,
                     [this] {
                         Data->Counter += 1;
                         NotifyProgressChanged();
                     })
        .AddTo(Disposable);
}

const Sprite* CompleteDailyQuestsQuest::Icon() const {
    return SpriteOr("icon_tytor", Quest::Icon());
}

std::string CompleteDailyQuestsQuest::Current() const {
    return CurrencyFormatter::ToShortCurrency(Data->Counter);
}

std::string CompleteDailyQuestsQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetCount);
}

std::string CompleteDailyQuestsQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage), TypedConfig->TargetCount);
}

void CompleteDailyQuestsQuest::OnActivate() {
    _dailyQuestManager->QuestRewardReceivedAction()
        .AddListener(this,
                     [this] {
                         Data->Counter += 1;
                         NotifyProgressChanged();
                     })
        .AddTo(Disposable);
}

void CompleteDailyQuestsQuest::Browse() {
    OpenDailyTab();
}

Task<> CompleteDailyQuestsQuest::OpenDailyTab() {
    co_await NextFrame();
    if (auto* window = _windowManager->TryGetWindow<QuestsWindow>()) {
        window->OpenDailyQuests();
        co_return;
    }
    co_await _windowManager->Open<QuestsWindow>(QuestsWindow::Payload{1});
}

const Sprite* CompletedQuest::Icon() const {
    return SpriteOr("icon_tytor", Quest::Icon());
}

}  // namespace cr
