#pragma once

#include "engine/core/disposable_action.h"

namespace cr {

class CurrencyConfig;
class GradeTypeConfig;
class InventoryItem;
class TransportItem;

// Prices and buys car levels, up to the cap of a car's grade, and reports every car that arrives.
class ITransportUpgradeManager {
public:
    virtual ~ITransportUpgradeManager() = default;

    // A car rose a level.
    DisposableAction<InventoryItem&> ItemLevelChangedAction;

    // The cap of its grade less one.
    virtual int GetMaxLevel(const TransportItem& item) const = 0;
    virtual bool IsLevelMax(const TransportItem& item) const = 0;
    virtual const CurrencyConfig* GetUpgradeCurrency(const TransportItem& item) const = 0;
    // The price of the next level.
    virtual double GetUpgradeCost(const TransportItem& item) const = 0;
    virtual bool IsMaxGrade(const TransportItem& item) const = 0;
    // Below the cap and affordable.
    virtual bool CanUpgrade(const TransportItem& item) const = 0;
    // Pays and raises the level, saving the car; false, changing nothing, when CanUpgrade is false.
    virtual bool UpgradeLevel(TransportItem& item) = 0;
    // One grade up, or to the grade of that config; false at the top grade. Merging is what makes grades in play.
    virtual bool UpgradeGrade(TransportItem& item) = 0;
    virtual bool UpgradeGrade(TransportItem& item, const GradeTypeConfig& gradeType) = 0;
};

}  // namespace cr
