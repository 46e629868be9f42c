/*
 * Raises a car's level for currency and its grade without a charge, and reports cars that an
 * inventory change creates. UpgradeLevel passes through CanUpgrade, which joins the level cap with
 * the wallet's balance, and only then pays, raises, announces and saves. Both forms of
 * UpgradeGrade refuse a car of the top grade and save after a change. Initialize must come first,
 * as the grade tests read the table it fetches.
 */
#include "meta/cars/transport_upgrade_manager.h"

#include <algorithm>

#include "app/analytics/i_analytics_manager.h"
#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "economy/wallet/i_wallet_manager.h"
#include "meta/grades/grade_type_config.h"
#include "meta/inventory/i_inventory_manager.h"

namespace cr {

void TransportUpgradeManager::Initialize() {
    _grades = &_configProvider->Get<TransportOrderGradesTypeConfig>();
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, &TransportUpgradeManager::OnInventoryChanged)
        .AddTo(_disposable);
}

int TransportUpgradeManager::GetMaxLevel(const TransportItem& item) const {
    const auto& caps = item.Config()->MaxLevelByGrade;
    // A grade outside the list borrows the nearest cap: with three caps, grade 5 reads the third.
    const int grade = std::clamp(item.Grade(), 0, static_cast<int>(caps.size()) - 1);
    // Levels start at 0, so a cap of 10 gives 9.
    return caps[grade] - 1;
}

const CurrencyConfig* TransportUpgradeManager::GetUpgradeCurrency(const TransportItem& item) const {
    return item.Config()->UpgradeCurrency;
}

double TransportUpgradeManager::GetUpgradeCost(const TransportItem& item) const {
    const auto& cost = item.Config()->UpgradeCost;
    // The present level sets the price, so going from level 3 to 4 costs the value at 3. A car
    // without a progression rises for nothing.
    return cost ? cost->GetValue(item.Level()) : 0;
}

bool TransportUpgradeManager::IsMaxGrade(const TransportItem& item) const {
    return item.Grade() >= _grades->Count() - 1;
}

bool TransportUpgradeManager::CanUpgrade(const TransportItem& item) const {
    return !IsLevelMax(item) && _walletManager->IsEnoughCurrency(GetUpgradeCurrency(item), GetUpgradeCost(item));
}

bool TransportUpgradeManager::UpgradeLevel(TransportItem& item) {
    if (!CanUpgrade(item)) {
        return false;
    }
    // Payment comes before the level changes because the price depends on the level; the other way
    // round, the player would pay the next step's price.
    _walletManager->ReduceCurrency(GetUpgradeCurrency(item), GetUpgradeCost(item));
    item.SetLevel(item.Level() + 1);
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().UpgradeTransport);
    ItemLevelChangedAction.Invoke(item);
    _analyticsManager->ReportCarUpgrade(item.Config()->Guid.Value, item.Level(), item.Grade());
    _inventoryManager->Save();
    return true;
}

bool TransportUpgradeManager::UpgradeGrade(TransportItem& item) {
    if (IsMaxGrade(item)) {
        return false;
    }
    item.SetGrade(item.Grade() + 1);
    _inventoryManager->Save();
    return true;
}

bool TransportUpgradeManager::UpgradeGrade(TransportItem& item, const GradeTypeConfig& gradeType) {
    if (IsMaxGrade(item)) {
        return false;
    }
    // The search compares pointers, so the argument must be the very object that the table lists,
    // not an equal copy. Its position becomes the grade, which may skip several steps.
    const auto found = std::ranges::find(_grades->GradeTypeConfigs, &gradeType);
    Require(found != _grades->GradeTypeConfigs.end(), "The grade is not one of the car grades");
    item.SetGrade(static_cast<int>(found - _grades->GradeTypeConfigs.begin()));
    _inventoryManager->Save();
    return true;
}

void TransportUpgradeManager::OnInventoryChanged(const InventoryInstantChangeArgs& args) {
    for (const auto& created : args.Changes->CreatedItems()) {
        // Created items can be of other kinds; the cast gives null for those, and they are
        // skipped.
        if (const auto* car = dynamic_cast<const TransportItem*>(created.get())) {
            _analyticsManager->ReportCarUnlock(car->Config()->Guid.Value, args.Placement, car->Grade());
        }
    }
}

}  // namespace cr
