/*
 * Tracks the car quests. Two of them add one for each merge or level-up event, while the third
 * stores no count: it works out the best car level from the inventory when asked and uses the
 * level event only as a signal to refresh. Car levels are stored from 0 but shown and configured
 * from 1, so that quest shifts by one when it shows or compares them. The go-tos reach the garage
 * through the unit that owns the parking ability.
 */
#include "quests/kinds/car_quests.h"

#include <algorithm>

#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_manager.h"
#include "meta/cars/i_transport_merge_manager.h"
#include "meta/cars/i_transport_upgrade_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "quests/model/quest_online_data.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/merge_window.h"
#include "world/garage/garage_focus_ability.h"
#include "world/garage/garage_parking.h"

namespace cr {

DESCRIBE(MergeTransportFewTimesConfig) {}

DESCRIBE(MergeTransportFewTimesData) {}

DESCRIBE(UpgradeTransportLevelFewTimesConfig) {}

DESCRIBE(UpgradeTransportLevelFewTimesData) {}

DESCRIBE(UpgradeTransportToLevelConfig) {
    FIELD(TargetLevel);
}

DESCRIBE(UpgradeTransportToLevelData) {}

DESCRIBE(MergeTransportFewTimesQuest) {}

DESCRIBE(UpgradeTransportLevelFewTimesQuest) {}

DESCRIBE(UpgradeTransportToLevelQuest) {}

namespace {

const Sprite* CarSpriteOr(const char* name, const Sprite* fallback) {
    const Sprite* sprite = SpriteDictionary::Find(name);
    return sprite ? sprite : fallback;
}

// The garage of the location, found by its parking places; null where there is none.
GarageFocusAbility* Garage() {
    auto* parking = Service<IUnitManager>().Get<GarageParkingAbility>();
    return parking ? parking->GetAbility<GarageFocusAbility>() : nullptr;
}

// Does nothing where the location has no garage. The camera flight is started and not awaited, so
// the go-to returns at once.
void FocusGarage() {
    if (GarageFocusAbility* garage = Garage()) {
        static_cast<void>(garage->FocusCamera());
    }
}

// The flight is awaited first so that the window does not cover the camera move.
Task<> FocusGarageAndOpenMerge(Handle<GarageFocusAbility> garage) {
    co_await garage->FocusCamera();
    // Checked after the flight, because the window may have been opened while the camera was
    // moving; a second one is then not requested.
    if (!Service<IWindowManager>().IsOpen<MergeWindow>()) {
        co_await Service<IWindowManager>().Open<MergeWindow>();
    }
}

}  // namespace

void UpgradeTransportToLevelConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    // The same online field that gives the counting quest its number of level-ups is read here as
    // a level, counted from 1.
    TargetLevel = data.UpgradeTransportCount;
}

const Sprite* MergeTransportFewTimesQuest::Icon() const {
    return CarSpriteOr("icon_merge_transport", Quest::Icon());
}

void MergeTransportFewTimesQuest::OnActivate() {
    _mergeManager->TransportMergeAction.AddListener(this, [this](TransportItem&) { CountOne(); }).AddTo(Disposable);
}

const Sprite* UpgradeTransportLevelFewTimesQuest::Icon() const {
    return CarSpriteOr("icon_random_transport", Quest::Icon());
}

void UpgradeTransportLevelFewTimesQuest::OnActivate() {
    _upgradeManager->ItemLevelChangedAction.AddListener(this, [this](InventoryItem&) { CountOne(); }).AddTo(Disposable);
}

// Starts from 0, so an empty inventory and a single car at stored level 0 give the same result.
// Cars at 0, 3 and 2 give 3.
int UpgradeTransportToLevelQuest::HighestLevel() const {
    int highest = 0;
    for (const std::shared_ptr<TransportItem>& car : _inventoryManager->GetAll<TransportItem>()) {
        highest = std::max(highest, car->Level());
    }
    return highest;
}

const Sprite* UpgradeTransportToLevelQuest::Icon() const {
    return CarSpriteOr("icon_random_transport", Quest::Icon());
}

std::string UpgradeTransportToLevelQuest::Current() const {
    // Turns the stored level into the shown one: a best car at 3 shows 4. With a target of 4 the
    // quest is then met, as the condition compares 3 with 4 - 1. The value is not capped, so it
    // can pass the target.
    return CurrencyFormatter::ToShortCurrency(HighestLevel() + 1);
}

std::string UpgradeTransportToLevelQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetLevel);
}

std::string UpgradeTransportToLevelQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage), TypedConfig->TargetLevel);
}

void UpgradeTransportToLevelQuest::OnActivate() {
    // Nothing is counted here; the notice only makes the progress be read again from the
    // inventory.
    _upgradeManager->ItemLevelChangedAction.AddListener(this, [this](InventoryItem&) { NotifyProgressChanged(); })
        .AddTo(Disposable);
}

void MergeTransportFewTimesQuest::Browse() {
    Quest::Browse();
    // Without a garage the merge window is not opened either, since opening it is the second half
    // of the flight's coroutine.
    if (GarageFocusAbility* garage = Garage()) {
        static_cast<void>(FocusGarageAndOpenMerge(Handle<GarageFocusAbility>(garage)));
    }
}

void UpgradeTransportLevelFewTimesQuest::Browse() {
    Quest::Browse();
    FocusGarage();
}

void UpgradeTransportToLevelQuest::Browse() {
    Quest::Browse();
    FocusGarage();
}

}  // namespace cr
