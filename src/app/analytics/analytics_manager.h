/*
 * Declares the manager that carries out the analytics interface. The public operations take typed
 * arguments, while the private ReportEvent overloads work on an event name and a list of JSON
 * members, with or without a list of adapter classes. Adapters are found through a map keyed by
 * class, and two counters live in a record that is loaded and kept apart from the rest of the
 * state. Initialize loads that record under a fixed key.
 */
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/analytics/i_analytics_manager.h"
#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/content/json.h"

namespace cr {

// Names are enough here, since the header holds only pointers to adapters and an injected time
// manager; code that calls through them has to include their headers.
class IAnalyticsAdapter;
class ITimeManager;

// Gives each report its event name and parameters, and hands it to the analytics adapters that it is for: every event
// of the game goes to the product analytics alone.
class AnalyticsManager : public Object, public IAnalyticsManager, public IInitializableSync {
public:
    // Adapters by their classes.
    using AdapterKinds = std::vector<const std::type_info*>;

    // The only part of the manager that goes through Saved. A fresh record starts both counts at
    // zero.
    struct PersistentData {
        RECORD(PersistentData)

        int CaseSpawnCount = 0;
        int CaseTakeCount = 0;
    };

    // The key names the saved data: under another key, the counts of earlier runs would no longer
    // be found.
    void Initialize() override { _persistentData.Load("AnalyticsManager"); }

    // Text is a const std::string& from the interface, so a literal passed here becomes a
    // temporary that lives until the call returns. Whatever has to outlive the call must be
    // copied.
    void ReportStageStart(int number, Text category, Text name) override;
    void ReportStageFinish(int number, Text category, Text name, float time) override;
    void ReportLevelStart(int index) override;
    void ReportLevelFinish(int index) override;
    void ReportBusinessUpgrade(Text name, Text postfix, Text id, int level, int locationIndex) override;
    void ReportVideoAdsAvailable(Text adType, Text placement, Text result, bool connection) override;
    void ReportVideoAdsStarted(Text adType, Text placement, Text result, bool connection) override;
    void ReportVideoAdsWatch(Text adType, Text placement, Text result, bool connection) override;
    void SendAdRevenue(const AdInfo& adInfo) override;
    void ReportSpawnRewardObject(Text placement) override;
    void ReportTakeRewardObject(Text placement) override;
    void ReportGetReward(Text name, Text placement, int count, int totalCount, Text type) override;
    void ReportDailyGiftClaim(int day) override;
    void ReportOfferSucced(int offerTime, int offerCurrentTime, Text name, Text placement, Text trigger) override;
    void ReportHeroUnlock(Text heroName, Text placement) override;
    void ReportHeroUpgrade(Text heroName, int level, float starLevel) override;
    void ReportHeroRecruitLootBoxOpen(int lootBoxCount, Text lootBoxType, Text lootBoxOpenType) override;
    void ReportCarUnlock(Text name, Text placement, int quality) override;
    void ReportCarUpgrade(Text name, int level, int quality) override;
    void ReportCarMerge(Text name, int level, int quality) override;
    // Three whole numbers stand side by side, in the order number, count, orderNumber. A swapped
    // pair still compiles, so check the order at each call.
    void ReportScoutingStart(Text id, Text name, int number, int count, int orderNumber, Text difficult, Text carName,
                             float winChance, int timeComplete) override;
    // Takes what the start takes, with the result put in before timeComplete.
    void ReportScoutingFinish(Text id, Text name, int number, int count, int orderNumber, Text difficult, Text carName,
                              float winChance, Text result, int timeComplete) override;
    void ReportQuestStart(Text id, Text name, int number, int count, Text type) override;
    void ReportQuestFinish(Text id, Text name, int number, int count, Text type, float time) override;
    void ReportClashStart(Text name, int number, int countGlobal, int playerPower, Text heroName,
                          int heroPower) override;
    void ReportClashFinish(Text name, int number, int countGlobal, int playerPower, Text heroName, int heroPower,
                           Text result) override;
    void ReportClashLostArea(Text name, int number) override;
    void ReportCoreEventStart(Text name, int count) override;
    void ReportCoreEventFinish(Text name, int count, Text result, int time) override;
    void ReportTutorialStart(Text name) override;
    void ReportTutorialFinish(Text name) override;
    void ReportTutorialStepStart(Text name, Text stepName) override;
    void ReportTutorialStepFinish(Text name, Text stepName) override;
    void ReportDebugEvent(Text placement, Text message) override;
    // Names and values are both texts here, whereas the JSON members given to an adapter can also
    // be numbers or flags.
    void ReportCustomEvent(Text eventName, const OrderedMap<std::string, std::string>& eventParameters) override;

    // Writes a line that describes an event to the debug log: its name, parameters and the adapters that it is for.
    static void Log(Text name, const Json::Members& parameters, const AdapterKinds& adapterKinds);

private:
    // Every bound adapter, by its class. Two of one class are a wiring error.
    const std::unordered_map<std::type_index, IAnalyticsAdapter*>& Adapters();
    // The members come by value, so the list can be extended without touching the caller's. The
    // adapter classes are pointers to type_info objects, which live until the program ends;
    // std::type_index wraps such an object to give the map a key that can be hashed and compared.
    void ReportEvent(Text name, Json::Members parameters, const AdapterKinds& adapterKinds);
    void ReportEvent(Text name, Json::Members parameters);
    // Gives its result through the list passed by reference and, being const, leaves the manager's
    // own plain fields as they are.
    void AddGeneralParameters(Json::Members& parameters) const;

    Saved<PersistentData> _persistentData;
    Injected<ITimeManager> _timeManager;
    // Plain pointers: the map does not own the adapters. One key per class means that it can hold
    // a single adapter of each.
    std::unordered_map<std::type_index, IAnalyticsAdapter*> _adapters;
    // An empty map alone could not tell a lookup that has not happened yet from one that found no
    // adapters; a separate flag can.
    bool _hasAdapters = false;
};

}  // namespace cr
