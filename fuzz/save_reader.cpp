// Feeds any bytes to the save reader: the JSON parser, then the reading of a record of every kind that the game
// saves. A damaged save may be refused with an Error, never crash or leak.
//     build/fuzz/fuzz_save_reader -max_total_time=600 corpus/

#include <cstdint>
#include <string_view>

#include "app/analytics/analytics_manager.h"
#include "app/clock/time_manager.h"
#include "app/configs/config_dictionary.h"
#include "app/saves/config_json_converter.h"
#include "app/saves/progress_manager.h"
#include "app/settings/setting_manager.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/location/construction/location_construction_queue_ability.h"
#include "economy/location/location_manager.h"
#include "economy/location/workers/worker_spawn_ability.h"
#include "economy/offline/out_of_play_manager.h"
#include "economy/wallet/wallet_manager.h"
#include "engine/content/json.h"
#include "meta/gifts/daily_gifts_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/loot/loot_box_manager.h"
#include "meta/offers/offer_manager.h"
#include "meta/recruiting/hero_recruiting_manager.h"
#include "meta/scouting/scouting_missions_manager.h"
#include "meta/shop/shop_manager.h"
#include "quests/managers/achievements_quest_manager.h"
#include "quests/managers/daily_quest_manager.h"
#include "quests/managers/main_quests_manager.h"
#include "quests/managers/master_quest_manager.h"
#include "quests/managers/weekly_quests_manager.h"
#include "quests/model/quest_persistent_data.h"
#include "quests/registry/general_quests_manager.h"
#include "scripting/tutorial/tutorial_manager.h"
#include "windows/scouting/scouting_window.h"
#include "world/areas/area_raid_ability.h"
#include "world/areas/area_status_ability.h"
#include "world/areas/raids/area_raid_manager.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/reward_attack_floating_view.h"
#include "world/characters/hospital/recovery_health_manager.h"
#include "world/events/collectables/collectables_execute_ability.h"
#include "world/events/graffiti/graffiti_execute_ability.h"
#include "world/events/launch/interactive_events_launch_ability.h"
#include "world/groups/game_unit_group_ability.h"

namespace {

// Built on the first call and shared by all later inputs, since the fuzzer runs them in one
// process. Nothing here adds configs to it and the reference is const, so each input meets the
// same default-constructed dictionary.
const cr::ConfigDictionary& Configs() {
    static const cr::ConfigDictionary configs;
    return configs;
}

// Reads one record and drops the Error that refuses it, so that the records after it still get
// their turn with the same input. Only cr::Error and what derives from it stop here: any other
// exception leaves the fuzz target and is reported as a crash. The type must describe the object
// at instance, because the void pointer carries no type of its own.
void Read(const cr::Json& json, const cr::Type& type, void* instance) {
    try {
        cr::ConfigJsonConverter(Configs()).ReadRecord(json, type, instance);
    } catch (const cr::Error&) {
    }
}

// Folds over the comma operator, so the records are read one at a time, in the order of the list.
// T must have a default constructor and a StaticType().
template <class... T>
void ReadAs(const cr::Json& json) {
    (
        [&] {
            // Lives only within this call of the lambda: a record left half filled by a refusal is
            // destroyed before the next is made, so its destructor is tried too.
            T record;
            Read(json, T::StaticType(), &record);
        }(),
        ...);
}

}  // namespace

// Parses once and gives the same tree to each record type, whichever it was meant for, so one
// input tries many mismatches of fields and values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cr::Json json;
    try {
        json = cr::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "save.json");
    } catch (const cr::Error&) {
        // Text that the parser refuses ends here, as there is nothing to read records from. 0
        // still lets libFuzzer keep the input in its corpus, where -1 would bar it.
        return 0;
    }
    // This list is kept by hand: a new record type is read only once it is named here, unless it
    // derives from QuestPersistentData and is found by the loop below.
    ReadAs<cr::AnalyticsManager::PersistentData, cr::TimeManager::PersistentData, cr::ProgressManager::PersistentData,
           cr::SettingManager::PersistentData, cr::BusinessPassiveIncomeAbility::PersistentData,
           cr::BusinessUpgradeAbility::PersistentData, cr::BusinessWorkersAssignAbility::PersistentData,
           cr::LocationConstructionQueueAbility::PersistentData, cr::LocationManager::PersistentData,
           cr::WorkerSpawnAbility::PersistentData, cr::OutOfPlayManager::PersistentData,
           cr::WalletManager::PersistentData, cr::DailyGiftsManager::PersistentData,
           cr::InventoryManager::PersistentData, cr::LootBoxManager::PersistentData, cr::OfferManager::PersistentData,
           cr::HeroRecruitingManager::PersistentData, cr::ScoutingMissionsManager::PersistentData,
           cr::ShopManager::PersistentData, cr::AchievementsQuestManager::PersistentData,
           cr::DailyQuestManager::PersistentData, cr::MainQuestsManager::PersistentData,
           cr::MasterQuestManager::PersistentData, cr::WeeklyQuestsManager::PersistentData,
           cr::GeneralQuestsManager::PersistentData, cr::TutorialManager::PersistentData,
           cr::ScoutingWindow::PersistentData, cr::AreaRaidAbility::PersistentData,
           cr::AreaStatusAbility::PersistentData, cr::AreaProgressAbility::PersistentData,
           cr::AreaRaidManager::PersistentData, cr::BaseBattleAbility::PersistentData,
           cr::RewardAttackFloatingView::PersistentData, cr::RecoveryHealthManager::PersistentData,
           cr::GraffitiInteractiveEventsExecuteAbility::PersistentData,
           cr::CollectablesInteractiveEventsExecuteAbility::PersistentData,
           cr::InteractiveEventsLaunchAbility::PersistentData, cr::GameUnitGroupAbility::PersistentData>(json);
    // A quest keeps its record as an object of the class that its config names.
    for (const cr::Type* type : cr::Type::All()) {
        if (type->CanCreate() && type->DerivesFrom(cr::QuestPersistentData::StaticType())) {
            const std::unique_ptr<cr::Object> record = type->Create();
            // Passes the class that was created rather than the quest base, so that the fields
            // that the class adds are read as well.
            Read(json, *type, cr::AddressOf(*record));
        }
    }
    return 0;
}
