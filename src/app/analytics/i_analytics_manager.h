/*
 * Defines the operations through which game code reports events without dealing with event names,
 * JSON or adapters. Each returns nothing, so a caller does not learn whether an event was sent.
 * Many come as a start and a finish: the finish takes the start's arguments again, and some add a
 * result or a time. ReportCustomEvent takes a name and text parameters of the caller's choosing.
 */
#pragma once

#include <string>

#include "engine/core/ordered_map.h"

namespace cr {

// Passed by reference only, so the name is enough here; a caller that fills one in needs its full
// definition.
struct AdInfo;

// Reports what the player did, with one operation per event. Indices and levels count from zero.
class IAnalyticsManager {
public:
    using Text = const std::string&;

    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IAnalyticsManager() = default;

    // Locations, main quests and businesses.
    virtual void ReportStageStart(int number, Text category, Text name) = 0;
    // The start hands back no token, so only the number, category and name, given again, tie a
    // finish to its start.
    virtual void ReportStageFinish(int number, Text category, Text name, float time) = 0;
    virtual void ReportLevelStart(int index) = 0;
    virtual void ReportLevelFinish(int index) = 0;
    // With indices from zero, the third location is locationIndex 2. The three texts go in the
    // order name, postfix, id, and the compiler cannot notice a swap.
    virtual void ReportBusinessUpgrade(Text name, Text postfix, Text id, int level, int locationIndex) = 0;

    // Ads.
    virtual void ReportVideoAdsAvailable(Text adType, Text placement, Text result, bool connection) = 0;
    // The three video ad operations share one signature, so the same arguments can be passed along
    // from one to the next.
    virtual void ReportVideoAdsStarted(Text adType, Text placement, Text result, bool connection) = 0;
    virtual void ReportVideoAdsWatch(Text adType, Text placement, Text result, bool connection) = 0;
    virtual void SendAdRevenue(const AdInfo& adInfo) = 0;

    // Rewards and offers.
    virtual void ReportSpawnRewardObject(Text placement) = 0;
    virtual void ReportTakeRewardObject(Text placement) = 0;
    virtual void ReportGetReward(Text name, Text placement, int count, int totalCount, Text type) = 0;
    virtual void ReportDailyGiftClaim(int day) = 0;
    virtual void ReportOfferSucced(int offerTime, int offerCurrentTime, Text name, Text placement, Text trigger) = 0;

    // Heroes, cars and scouting.
    virtual void ReportHeroUnlock(Text heroName, Text placement) = 0;
    // The star level is a float and can carry a fraction, while the level is whole.
    virtual void ReportHeroUpgrade(Text heroName, int level, float starLevel) = 0;
    virtual void ReportHeroRecruitLootBoxOpen(int lootBoxCount, Text lootBoxType, Text lootBoxOpenType) = 0;
    virtual void ReportCarUnlock(Text name, Text placement, int quality) = 0;
    virtual void ReportCarUpgrade(Text name, int level, int quality) = 0;
    virtual void ReportCarMerge(Text name, int level, int quality) = 0;
    virtual void ReportScoutingStart(Text id, Text name, int number, int count, int orderNumber, Text difficult,
                                     Text carName, float winChance, int timeComplete) = 0;
    // The result stands before timeComplete here, not at the end as in ReportClashFinish.
    virtual void ReportScoutingFinish(Text id, Text name, int number, int count, int orderNumber, Text difficult,
                                      Text carName, float winChance, Text result, int timeComplete) = 0;

    // Quests, raids and city events.
    virtual void ReportQuestStart(Text id, Text name, int number, int count, Text type) = 0;
    virtual void ReportQuestFinish(Text id, Text name, int number, int count, Text type, float time) = 0;
    virtual void ReportClashStart(Text name, int number, int countGlobal, int playerPower, Text heroName,
                                  int heroPower) = 0;
    virtual void ReportClashFinish(Text name, int number, int countGlobal, int playerPower, Text heroName,
                                   int heroPower, Text result) = 0;
    virtual void ReportClashLostArea(Text name, int number) = 0;
    virtual void ReportCoreEventStart(Text name, int count) = 0;
    // The time is a whole number here, while the finishes of stages and quests take a float: a
    // fraction passed to this one is cut off.
    virtual void ReportCoreEventFinish(Text name, int count, Text result, int time) = 0;

    // Tutorials.
    virtual void ReportTutorialStart(Text name) = 0;
    virtual void ReportTutorialFinish(Text name) = 0;
    virtual void ReportTutorialStepStart(Text name, Text stepName) = 0;
    virtual void ReportTutorialStepFinish(Text name, Text stepName) = 0;

    // Anything else.
    virtual void ReportDebugEvent(Text placement, Text message) = 0;
    // Values are texts, so the caller has to format numbers and flags itself.
    virtual void ReportCustomEvent(Text eventName, const OrderedMap<std::string, std::string>& eventParameters) = 0;
};

}  // namespace cr
