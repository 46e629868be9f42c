/*
 * Holds the names under which AnalyticsManager sends its events, so that each is written in one
 * place. A constant can be renamed with its uses in the code, but its text is what leaves the
 * game, and a changed text starts a new event in the reports.
 */
#pragma once

namespace cr {

// Reports are read by these names, so their odd spellings must stay.
struct AnalyticsEventNames {
    static constexpr const char* StageStart = "stage_start";
    static constexpr const char* StageFinish = "stage_finish";
    // This text and "level_finish" are repeated in
    // ProductAnalyticsAdapter::EventsWithForceSending. Change them together, or the level events
    // lose their immediate sending.
    static constexpr const char* LevelStart = "level_start";
    static constexpr const char* LevelFinish = "level_finish";
    static constexpr const char* BusinessUpgrade = "bussines_up";
    // No report sends it yet.
    static constexpr const char* RaidFinish = "raid_finish";
    static constexpr const char* VideoAdsAvailable = "video_ads_available";
    static constexpr const char* VideoAdsStarted = "video_ads_started";
    static constexpr const char* VideoAdsWatch = "video_ads_watch";
    // The constant and its text differ here: a spawned reward object is reported as "Case_Drop"
    // and a taken one as "Case_Open". Search the reports by the text.
    static constexpr const char* SpawnRewardObject = "Case_Drop";
    static constexpr const char* TakeRewardObject = "Case_Open";
    static constexpr const char* GetReward = "Get_Reward";
    static constexpr const char* DailyGiftsClaim = "Daily_Reward";
    static constexpr const char* OfferSucced = "Offer_Succed";
    static constexpr const char* HeroUnlock = "Hero_Unlock";
    static constexpr const char* HeroUpgrade = "Hero_Upgrade";
    static constexpr const char* HeroRecruitLootBoxOpen = "Hero_Recruit_LootBox_Open";
    static constexpr const char* CarUnlock = "Car_Unlock";
    static constexpr const char* CarUpgrade = "Car_Upgrade";
    static constexpr const char* CarMerge = "Car_Merge";
    static constexpr const char* ScoutingStart = "Scouting_Start";
    static constexpr const char* ScoutingFinish = "Scouting_Finish";
    static constexpr const char* QuestStart = "Quest_Start";
    static constexpr const char* QuestFinish = "Quest_Finish";
    static constexpr const char* ClashStart = "Clash_Start";
    static constexpr const char* ClashFinish = "Clash_Finish";
    static constexpr const char* ClashLostArea = "Clash_LostArea";
    static constexpr const char* CoreEventStart = "CoreEvent_Start";
    static constexpr const char* CoreEventFinish = "CoreEvent_Finish";
    // The tutorial names are written without underscores, unlike the names above.
    static constexpr const char* TutorialStart = "TutorialStart";
    static constexpr const char* TutorialFinish = "TutorialFinish";
    static constexpr const char* TutorialStepStart = "TutorialStepStart";
    static constexpr const char* TutorialStepFinish = "TutorialStepFinish";
    // Sent by ReportDebugEvent to the same adapter as the game's other events.
    static constexpr const char* Debug = "debug";
};

}  // namespace cr
