#pragma once

#include <memory>
#include <vector>

#include "app/progressions/i_progression.h"
#include "engine/core/disposable_action.h"
#include "meta/grades/extension_collection.h"
#include "meta/grades/i_extension.h"
#include "meta/inventory/inventory_item.h"

namespace cr {

class CurrencyConfig;
class Sprite;
class TransportItem;

// One car, a row group of the sheet "Cars": its seats, what a level costs, a level cap and a set of effects for each
// grade. Cars are not unique, and each stack holds one car.
class TransportItemConfig : public InventoryItemConfigOf<TransportItem> {
    REFLECTED(TransportItemConfig, InventoryItemConfigOf<TransportItem>)

public:
    // Orders cars in lists.
    int Number = 0;
    // Hero seats before effects.
    int Capacity = 0;
    // The most that the car adds to a mission's win chance.
    int MaxAddScoutingWinChance = 0;
    // The grade of a car that the factory makes.
    int StartGrade = 0;
    // The level cap by grade; the highest level is one less.
    std::vector<int> MaxLevelByGrade;
    const CurrencyConfig* UpgradeCurrency = nullptr;
    // The price of the next level by the present one.
    std::shared_ptr<IProgression> UpgradeCost;
    // The effects by grade.
    std::vector<std::shared_ptr<ExtensionCollection>> EffectsByGrade;
    // The list icon.
    const Sprite* IconWithShadow = nullptr;

    // A cap and a set of effects for each grade, the same number of each.
    void Validate() const override;
};

// Marks what can carry a squad.
class ITransport {
public:
    virtual ~ITransport() = default;
};

// An owned car: its level from 0 (shown one higher) and its grade, saved with the inventory.
class TransportItem : public InventoryItemOf<TransportItemConfig>, public ITransport, public IEffectLevelSource {
    REFLECTED(TransportItem, InventoryItemOf<TransportItemConfig>)

public:
    // With the new value.
    DisposableAction<int> LevelChangedAction;
    DisposableAction<int> GradeChangedAction;

    int Level() const { return _level; }
    void SetLevel(int level);
    int Grade() const { return _grade; }
    void SetGrade(int grade);

    // A new car starts at its config's grade.
    void Initialize() override;
    // One of the config's grades, and a level under that grade's cap.
    bool KeepWithinLimits() override;
    // The effects of its present grade; null past the config's list.
    const ExtensionCollection* CurrentEffects() const;

    int EffectLevel() const override { return _level; }
    bool IsAtLevelCap() const override;

private:
    int _level = 0;
    int _grade = 0;
};

// Every car config, for the debug tools.
class TransportCollection : public Asset {
    REFLECTED(TransportCollection, Asset)

public:
    std::vector<const TransportItemConfig*> Configs;
    bool isAutoValid = true;
};

}  // namespace cr
