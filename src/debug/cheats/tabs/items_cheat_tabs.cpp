/*
 * Builds the debug buttons that grant and remove boosters and cars. Both tabs fetch their configs
 * in Initialize and stay without buttons if one they need is missing. Granting works from configs,
 * while deleting works from the owned items through one shared helper. The car tab also listens to
 * the inventory's change event, so a grant travels from the button through the inventory manager
 * and back into the tab's handler, which sets the new car's grade.
 */
#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/configs/localized_text.h"
#include "debug/cheats/cheat_tab.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"
#include "meta/inventory/booster_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_changes.h"
#include "meta/inventory/inventory_config.h"

namespace cr {
namespace {

// Falls back to the asset's name when the config has no name part, so such an item still gets a
// label.
std::string EnglishName(const InventoryItemConfig& config) {
    const auto* name = config.Parts.TryGet<parts::Name>();
    return name ? name->OverrideLanguage("English") : std::string(config.AssetName());
}

// Every owned stack of kind T, taken away.
template <class T>
void RemoveEvery(IInventoryManager& inventory) {
    // The items are copied out before the first removal, so the loop does not walk a range that
    // the removals may be changing. The shared pointers also keep each item alive until the list
    // goes out of scope.
    std::vector<std::shared_ptr<T>> items;
    std::ranges::copy(inventory.GetAll<T>(), std::back_inserter(items));
    for (const std::shared_ptr<T>& item : items) {
        inventory.TryRemove(item, std::string());
    }
}

}  // namespace

class BoostersCheatTab : public CheatTab {
    REFLECTED(BoostersCheatTab, CheatTab)

public:
    std::string Name() const override { return "Boosters"; }

    void Initialize() override {
        _boostersCollection = FindConfig<BoostersCollection>();
        if (!_boostersCollection) {
            return;
        }
        AddButton("Add all", [this] {
            for (const BoosterItemConfig* booster : _boostersCollection->Configs) {
                _inventoryManager->TryAdd(booster, 1, CheatsPlacement);
            }
        });
        for (const BoosterItemConfig* booster : _boostersCollection->Configs) {
            AddButton("Add " + EnglishName(*booster),
                      [this, booster] { _inventoryManager->TryAdd(booster, 1, CheatsPlacement); });
        }
        // Finds its targets by item type among what is owned, not by walking the collection as
        // "Add all" does.
        AddButton("Delete All", [this] { RemoveEvery<BoosterItem>(*_inventoryManager); });
    }

private:
    Injected<IInventoryManager> _inventoryManager;
    const BoostersCollection* _boostersCollection = nullptr;
};

DESCRIBE(BoostersCheatTab) {}

// Cars, granted at the grade entered in "Grade" (kept within the car's own grades).
class TransportCheatTab : public CheatTab {
    REFLECTED(TransportCheatTab, CheatTab)

public:
    std::string Name() const override { return "Transport"; }

    void Initialize() override {
        _transportCollection = FindConfig<TransportCollection>();
        _transportGrades = FindConfig<TransportOrderGradesTypeConfig>();
        // Both configs are needed: the collection for the buttons, the grades for the upper limit
        // in HandleInventoryChanged. The listener is added only after this check, so the handler
        // can use the grades without one of its own.
        if (!_transportCollection || !_transportGrades) {
            return;
        }
        _inventoryManager->InventoryInstantChangeAction.AddListener(this, &TransportCheatTab::HandleInventoryChanged);
        // The number is kept as typed and is brought into range only when a car is created.
        AddOption<int>("Grade", [this] { return _grade; }, [this](int grade) { _grade = grade; });
        AddButton("Add all", [this] {
            for (const TransportItemConfig* car : _transportCollection->Configs) {
                Grant(*car);
            }
        });
        for (const TransportItemConfig* car : _transportCollection->Configs) {
            AddButton("Add " + EnglishName(*car), [this, car] { Grant(*car); });
        }
        AddButton("Delete All", [this] { RemoveEvery<TransportItem>(*_inventoryManager); });
    }

private:
    // Raises the flag just for the length of the TryAdd call, so the handler ignores cars that
    // come from elsewhere. This relies on the event being raised before TryAdd returns: a later
    // one would find the flag down and leave the grade alone.
    void Grant(const TransportItemConfig& car) {
        _shouldHandleEvent = true;
        _inventoryManager->TryAdd(&car, 1, CheatsPlacement);
        _shouldHandleEvent = false;
    }

    // Only the cars that this tab's own buttons create take the entered grade.
    void HandleInventoryChanged(const InventoryInstantChangeArgs& args) {
        if (!_shouldHandleEvent || !args.Changes) {
            return;
        }
        for (const std::shared_ptr<InventoryItem>& item : args.Changes->CreatedItems()) {
            if (auto* car = dynamic_cast<TransportItem*>(item.get())) {
                // Grades count from zero, so the last one is Count() - 1. With a StartGrade of 2
                // and 6 grades, an entry of 0 gives 2, an entry of 4 gives 4 and an entry of 9
                // gives 5.
                const int first = car->Config()->StartGrade;
                const int last = _transportGrades->Count() - 1;
                car->SetGrade(_grade < first ? first : std::min(_grade, last));
            }
        }
    }

    Injected<IInventoryManager> _inventoryManager;
    const TransportCollection* _transportCollection = nullptr;
    const TransportOrderGradesTypeConfig* _transportGrades = nullptr;
    int _grade = 0;
    bool _shouldHandleEvent = false;
};

DESCRIBE(TransportCheatTab) {}

}  // namespace cr
