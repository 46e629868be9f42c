/*
 * Turns the game's report calls into named events with JSON parameters and hands them to the
 * analytics adapters. The specific methods build the parameter list and call the two-argument
 * ReportEvent, which chooses the product analytics adapter; the three-argument one adds the game
 * time and delivers to the requested adapters that are bound. Adapters are found by their exact
 * class in a map that is filled from the service container on first use. Ad revenue goes around
 * this path, and two saved counters number the reward cases.
 */
#include "app/analytics/analytics_manager.h"

#include "app/analytics/adapters/attribution_adapter.h"
#include "app/analytics/adapters/product_analytics_adapter.h"
#include "app/analytics/analytics_event_names.h"
#include "app/analytics/i_level_time_source.h"
#include "app/clock/i_time_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/frame/engine.h"
#include "engine/services/container.h"

namespace cr {

// The counts are part of the saved data, so the case numbers go on from one session to the next.
DESCRIBE(AnalyticsManager::PersistentData) {
    FIELD(CaseSpawnCount);
    FIELD(CaseTakeCount);
}

// The stage number goes out as given, while ReportLevelStart adds one to its index.
void AnalyticsManager::ReportStageStart(int number, Text category, Text name) {
    ReportEvent(AnalyticsEventNames::StageStart,
                {{"stage_number", number}, {"stage_category", category}, {"stage_name", name}});
}

// The result is fixed as "win", because the method takes none from its caller. FloorToInt drops
// the fraction of the time: 61.9 goes out as 61.
void AnalyticsManager::ReportStageFinish(int number, Text category, Text name, float time) {
    ReportEvent(AnalyticsEventNames::StageFinish, {{"stage_name", name},
                                                   {"stage_category", category},
                                                   {"stage_number", number},
                                                   {"result", "win"},
                                                   {"time", FloorToInt(time)}});
}

// The index counts from zero and the reports from one, so index 0 goes out as level 1. level_name
// carries the same number, not a text.
void AnalyticsManager::ReportLevelStart(int index) {
    ReportEvent(AnalyticsEventNames::LevelStart, {{"level_number", index + 1}, {"level_name", index + 1}});
}

void AnalyticsManager::ReportLevelFinish(int index) {
    // The time comes from the ILevelTimeSource that is registered at this moment. If there is
    // none, the pointer is null and the event still goes out, with a time of 0.
    const auto* location = Engine::Current().Services().TryGet<ILevelTimeSource>();
    ReportEvent(AnalyticsEventNames::LevelFinish, {{"level_number", index + 1},
                                                   {"level_name", index + 1},
                                                   {"result", "win"},
                                                   {"time", FloorToInt(location ? location->LevelTime() : 0.0f)}});
}

// Name and postfix are joined with a space, and TrimText takes off the one left over when the
// postfix is empty: "Shop" and "" give "Shop". std::string makes its own copy while the joined
// text still exists. Only the location index gets one added; the level goes out as given.
void AnalyticsManager::ReportBusinessUpgrade(Text name, Text postfix, Text id, int level, int locationIndex) {
    ReportEvent(AnalyticsEventNames::BusinessUpgrade, {{"business_name", std::string(TrimText(name + " " + postfix))},
                                                       {"business_id", id},
                                                       {"business_level", level},
                                                       {"level_name", locationIndex + 1}});
}

// The three video ad methods send the same four keys and differ only in the event name, so the
// steps of an ad can be compared in the reports. Keep their lists alike.
void AnalyticsManager::ReportVideoAdsAvailable(Text adType, Text placement, Text result, bool connection) {
    ReportEvent(AnalyticsEventNames::VideoAdsAvailable,
                {{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", connection}});
}

void AnalyticsManager::ReportVideoAdsStarted(Text adType, Text placement, Text result, bool connection) {
    ReportEvent(AnalyticsEventNames::VideoAdsStarted,
                {{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", connection}});
}

void AnalyticsManager::ReportVideoAdsWatch(Text adType, Text placement, Text result, bool connection) {
    ReportEvent(AnalyticsEventNames::VideoAdsWatch,
                {{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", connection}});
}

// Revenue is no event: it goes to the attribution alone, without the general parameters.
void AnalyticsManager::SendAdRevenue(const AdInfo& adInfo) {
    // The adapter's method is static, so this works without a bound adapter and does not touch the
    // map of adapters.
    AttributionAdapter::SendAdRevenue(adInfo);
}

void AnalyticsManager::ReportSpawnRewardObject(Text placement) {
    // Raised before the event is built, so the first case is number 1. One count serves all
    // placements: a drop at one placement and then one at another are numbers 1 and 2.
    ++_persistentData->CaseSpawnCount;
    _persistentData.Save();
    ReportEvent(AnalyticsEventNames::SpawnRewardObject,
                {{"Case_Type", placement}, {"Case_Count", _persistentData->CaseSpawnCount}});
}

void AnalyticsManager::ReportTakeRewardObject(Text placement) {
    // Takes are counted apart from spawns, so a case can have different numbers in the two events:
    // with three dropped and none taken yet, the next take is number 1.
    ++_persistentData->CaseTakeCount;
    _persistentData.Save();
    ReportEvent(AnalyticsEventNames::TakeRewardObject,
                {{"Case_Type", placement}, {"Case_Count", _persistentData->CaseTakeCount}});
}

// Both counts come from the caller; unlike the case counts, nothing is added up or saved here.
void AnalyticsManager::ReportGetReward(Text name, Text placement, int count, int totalCount, Text type) {
    ReportEvent(AnalyticsEventNames::GetReward, {{"Reward_Name", name},
                                                 {"Reward_Placement", placement},
                                                 {"Reward_Count", count},
                                                 {"Total_Count", totalCount},
                                                 {"Reward_Type", type}});
}

// The day goes out unchanged, so the caller decides whether the first is 0 or 1.
void AnalyticsManager::ReportDailyGiftClaim(int day) {
    ReportEvent(AnalyticsEventNames::DailyGiftsClaim, {{"Day", day}});
}

void AnalyticsManager::ReportOfferSucced(int offerTime, int offerCurrentTime, Text name, Text placement, Text trigger) {
    ReportEvent(AnalyticsEventNames::OfferSucced, {{"Offer_Time", offerTime},
                                                   {"Offer_CurrentTime", offerCurrentTime},
                                                   {"Offer_Name", name},
                                                   {"Offer_PlacementWindow", placement},
                                                   {"Offer_PlacementTrigger", trigger}});
}

void AnalyticsManager::ReportHeroUnlock(Text heroName, Text placement) {
    ReportEvent(AnalyticsEventNames::HeroUnlock, {{"Hero_Name", heroName}, {"Hero_Placement", placement}});
}

// The level counts from zero in the game and from one in the reports: 0 goes out as 1. The star
// level is not shifted. The hero's name goes under "Hero_Id" here but under "Hero_Name" in
// ReportHeroUnlock, so a report that joins the two must use both keys.
void AnalyticsManager::ReportHeroUpgrade(Text heroName, int level, float starLevel) {
    ReportEvent(AnalyticsEventNames::HeroUpgrade,
                {{"Hero_Id", heroName}, {"Hero_Level", level + 1}, {"Hero_StarLevel", starLevel}});
}

void AnalyticsManager::ReportHeroRecruitLootBoxOpen(int lootBoxCount, Text lootBoxType, Text lootBoxOpenType) {
    ReportEvent(
        AnalyticsEventNames::HeroRecruitLootBoxOpen,
        {{"LootBox_Count", lootBoxCount}, {"LootBox_Type", lootBoxType}, {"LootBox_OpenType", lootBoxOpenType}});
}

void AnalyticsManager::ReportCarUnlock(Text name, Text placement, int quality) {
    ReportEvent(AnalyticsEventNames::CarUnlock,
                {{"Car_Name", name}, {"Car_Placement", placement}, {"Car_Quality", quality}});
}

// As with heroes, the level gets one added: 4 goes out as 5, while the quality stays as it is.
// ReportCarMerge does the same, so levels in the two events can be compared.
void AnalyticsManager::ReportCarUpgrade(Text name, int level, int quality) {
    ReportEvent(AnalyticsEventNames::CarUpgrade,
                {{"Car_Name", name}, {"Car_Level", level + 1}, {"Car_Quality", quality}});
}

void AnalyticsManager::ReportCarMerge(Text name, int level, int quality) {
    ReportEvent(AnalyticsEventNames::CarMerge,
                {{"Car_Name", name}, {"Car_Level", level + 1}, {"Car_Quality", quality}});
}

void AnalyticsManager::ReportScoutingStart(Text id, Text name, int number, int count, int orderNumber, Text difficult,
                                           Text carName, float winChance, int timeComplete) {
    // The count gets one added here but not in ReportScoutingFinish: a caller that passes 2 at the
    // start and 3 at the finish sends 3 both times. The chance is a fraction that goes out as a
    // whole percentage, cut and not rounded: 0.756 becomes 75.
    ReportEvent(AnalyticsEventNames::ScoutingStart, {{"Scouting_Id", id},
                                                     {"Scouting_Name", name},
                                                     {"Scouting_Number", number},
                                                     {"Scouting_Count", count + 1},
                                                     {"Scouting_OrderNumber", orderNumber},
                                                     {"Scouting_DifficultyLevel", difficult},
                                                     {"Scouting_Car", carName},
                                                     {"Scouting_PlayerChance", static_cast<int>(winChance * 100)},
                                                     {"Scouting_Time", timeComplete}});
}

// The id is not sent, so a finish is matched to its start by the name and the numbers.
void AnalyticsManager::ReportScoutingFinish(Text /*id*/, Text name, int number, int count, int orderNumber,
                                            Text difficult, Text carName, float winChance, Text result,
                                            int timeComplete) {
    ReportEvent(AnalyticsEventNames::ScoutingFinish, {{"Scouting_Number", number},
                                                      {"Scouting_Count", count},
                                                      {"Scouting_Name", name},
                                                      {"Scouting_OrderNumber", orderNumber},
                                                      {"Scouting_DifficultyLevel", difficult},
                                                      {"Scouting_Car", carName},
                                                      {"Scouting_PlayerChance", static_cast<int>(winChance * 100)},
                                                      {"Scouting_FinishResult", result},
                                                      {"Scouting_Time", timeComplete}});
}

void AnalyticsManager::ReportQuestStart(Text id, Text name, int number, int count, Text type) {
    ReportEvent(AnalyticsEventNames::QuestStart, {{"Quest_Id", id},
                                                  {"Quest_Name", name},
                                                  {"Quest_Number", number},
                                                  {"Quest_Count", count},
                                                  {"Quest_Type", type}});
}

// Quest_Time keeps its fraction, unlike the stage and level times: 12.5 goes out as 12.5.
void AnalyticsManager::ReportQuestFinish(Text id, Text name, int number, int count, Text type, float time) {
    ReportEvent(AnalyticsEventNames::QuestFinish, {{"Quest_Id", id},
                                                   {"Quest_Name", name},
                                                   {"Quest_Number", number},
                                                   {"Quest_Count", count},
                                                   {"Quest_Type", type},
                                                   {"Quest_Time", time}});
}

// The hero's name has no "Clash_" prefix: it goes under "Hero_Name", the key that ReportHeroUnlock
// also uses.
void AnalyticsManager::ReportClashStart(Text name, int number, int countGlobal, int playerPower, Text heroName,
                                        int heroPower) {
    ReportEvent(AnalyticsEventNames::ClashStart, {{"Clash_DistrictName", name},
                                                  {"Clash_Number", number},
                                                  {"Clash_Count", countGlobal},
                                                  {"Clash_PlayerPower", playerPower},
                                                  {"Hero_Name", heroName},
                                                  {"Clash_HeroPower", heroPower}});
}

// Repeats the parameters of ReportClashStart, so that the two events can be matched, and adds the
// result. Its key, "Clash_result", has a small r, and the reports see it as written.
void AnalyticsManager::ReportClashFinish(Text name, int number, int countGlobal, int playerPower, Text heroName,
                                         int heroPower, Text result) {
    ReportEvent(AnalyticsEventNames::ClashFinish, {{"Clash_DistrictName", name},
                                                   {"Clash_Number", number},
                                                   {"Clash_Count", countGlobal},
                                                   {"Clash_PlayerPower", playerPower},
                                                   {"Hero_Name", heroName},
                                                   {"Clash_HeroPower", heroPower},
                                                   {"Clash_result", result}});
}

void AnalyticsManager::ReportClashLostArea(Text name, int number) {
    ReportEvent(AnalyticsEventNames::ClashLostArea, {{"Clash_DistrictName", name}, {"Clash_Number", number}});
}

// "CoreEventCount" has no underscore, here and in ReportCoreEventFinish. The two must stay the
// same for a start to be matched with its finish.
void AnalyticsManager::ReportCoreEventStart(Text name, int count) {
    ReportEvent(AnalyticsEventNames::CoreEventStart, {{"CoreEvent_Name", name}, {"CoreEventCount", count}});
}

void AnalyticsManager::ReportCoreEventFinish(Text name, int count, Text result, int time) {
    ReportEvent(
        AnalyticsEventNames::CoreEventFinish,
        {{"CoreEvent_Name", name}, {"CoreEventCount", count}, {"CoreEvent_Result", result}, {"CoreEvent_Time", time}});
}

void AnalyticsManager::ReportTutorialStart(Text name) {
    ReportEvent(AnalyticsEventNames::TutorialStart, {{"TutorialName", name}});
}

void AnalyticsManager::ReportTutorialFinish(Text name) {
    ReportEvent(AnalyticsEventNames::TutorialFinish, {{"TutorialName", name}});
}

// A step is sent with its tutorial's name, so two tutorials can use the same step name and still
// be told apart.
void AnalyticsManager::ReportTutorialStepStart(Text name, Text stepName) {
    ReportEvent(AnalyticsEventNames::TutorialStepStart, {{"TutorialName", name}, {"TutorialStepName", stepName}});
}

void AnalyticsManager::ReportTutorialStepFinish(Text name, Text stepName) {
    ReportEvent(AnalyticsEventNames::TutorialStepFinish, {{"TutorialName", name}, {"TutorialStepName", stepName}});
}

// A debug event takes the usual path: it gets the game time and goes to product analytics.
void AnalyticsManager::ReportDebugEvent(Text placement, Text message) {
    ReportEvent(AnalyticsEventNames::Debug, {{"placement", placement}, {"message", message}});
}

// The values stay texts, so "5" arrives as a text and not as a number. The pairs are copied, and
// the caller's map is not changed.
void AnalyticsManager::ReportCustomEvent(Text eventName, const OrderedMap<std::string, std::string>& eventParameters) {
    ReportEvent(eventName, Json::Members(eventParameters.begin(), eventParameters.end()));
}

// The default target is product analytics alone; an event for another adapter needs the overload
// that names the kinds. The pointer to the typeid result stays valid, because type_info objects
// live until the program ends.
void AnalyticsManager::ReportEvent(Text name, Json::Members parameters) {
    ReportEvent(name, std::move(parameters), {&typeid(ProductAnalyticsAdapter)});
}

// Each adapter decides for itself what to do while its service is not ready.
void AnalyticsManager::ReportEvent(Text name, Json::Members parameters, const AdapterKinds& adapterKinds) {
    // The list was passed by value, so the caller's own is not changed. The time is added once,
    // before the loop, so that all the chosen adapters get the same value.
    AddGeneralParameters(parameters);
    for (const std::type_info* kind : adapterKinds) {
        // A kind without a bound adapter is passed over without an error, and the others still get
        // the event.
        if (const auto found = Adapters().find(*kind); found != Adapters().end()) {
            found->second->ReportEvent(name, parameters);
        }
    }
}

// A caller's own "global_game_time" gives way to the clock's.
void AnalyticsManager::AddGeneralParameters(Json::Members& parameters) const {
    // Members is a list and can hold a key twice, so the old entry is erased before the new one is
    // added at the end.
    std::erase_if(parameters, [](const Json::Member& member) { return member.first == "global_game_time"; });
    parameters.emplace_back("global_game_time", _timeManager->SecondsFromFirstStart());
}

const std::unordered_map<std::type_index, IAnalyticsAdapter*>& AnalyticsManager::Adapters() {
    // std::exchange sets the flag and returns its old value, so the container is read only on the
    // first call, and an adapter bound later is not found. The flag, rather than an empty map,
    // marks this as done, so having no adapters does not cause another search.
    if (!std::exchange(_hasAdapters, true)) {
        for (IAnalyticsAdapter* adapter : Engine::Current().Services().All<IAnalyticsAdapter>()) {
            // typeid of the object gives its real class, not the interface, and this is what
            // ReportEvent looks up. A class derived from ProductAnalyticsAdapter would therefore
            // not be found under its base. emplace refuses a second adapter of the same class, and
            // the check reports it instead of leaving one out unnoticed.
            Require(_adapters.emplace(typeid(*adapter), adapter).second,
                    "Two analytics adapters of the class " + ClassName(typeid(*adapter)) + " are bound");
        }
    }
    return _adapters;
}

void AnalyticsManager::Log(Text name, const Json::Members& parameters, const AdapterKinds& adapterKinds) {
    Json::Array kinds;
    for (const std::type_info* kind : adapterKinds) {
        kinds.emplace_back(ClassName(*kind));
    }
    // The cr:: is needed because a plain Log inside this class means this method and not the
    // engine's logger.
    cr::Log::Info(Format("Report event \"{0}\"\nwith parameters ({1}):\n{2}\nto:\n{3}", name, parameters.size(),
                         Json(parameters).Dump(true), Json(kinds).Dump(true)));
}

}  // namespace cr
