/*
 * Names the first thing that keeps the squad being assembled from leaving. The car is checked
 * before the heroes, so a squad lacking both is told about the car alone. The answer is chosen as
 * a text term and translated only at the end.
 */
#include "windows/scouting/squad_hint.h"

#include <algorithm>

#include "economy/location/location_config.h"
#include "engine/localization/localized_string.h"
#include "meta/cars/transport_item.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"

namespace cr {

std::string SquadHint::MissingTerm(const IScoutingMissionsManagerReadOnly& scouting, const IInventoryManager& inventory,
                                   const LocationConfig& location) {
    const ScoutingSquadData& squad = scouting.SelectedSquadData();
    if (!inventory.GetItemByInstanceId<TransportItem>(squad.Transport)) {
        bool hasCar = false;
        // The first car not on a mission settles the answer. Falling out of the loop with hasCar
        // set means that the cars held are all away.
        for (const auto& car : inventory.GetAll<TransportItem>()) {
            hasCar = true;
            if (!scouting.IsTransportInvolvedInMission(car->InstanceId)) {
                return "Squad/PickCar";
            }
        }
        return hasCar ? "Squad/CarsAway" : "Squad/NoCar";
    }
    const bool isSeated = std::ranges::any_of(
        squad.Heroes, [&](const std::string& id) { return inventory.GetItemByInstanceId<HeroItem>(id) != nullptr; });
    if (isSeated) {
        return {};
    }
    // Stays false when the location has no collection or the player holds none of its heroes.
    bool hasHero = false;
    if (location.HeroesCollection) {
        for (const HeroItemConfig* config : location.HeroesCollection->Configs) {
            std::shared_ptr<HeroItem> hero;
            if (!inventory.TryGetItemByConfig(config, hero)) {
                continue;
            }
            hasHero = true;
            if (!scouting.IsHeroInvolvedInMission(hero->InstanceId)) {
                return "Squad/PickHero";
            }
        }
    }
    return hasHero ? "Squad/HeroesAway" : "Squad/NoHero";
}

std::string SquadHint::Missing(const IScoutingMissionsManagerReadOnly& scouting, const IInventoryManager& inventory,
                               const LocationConfig& location) {
    const std::string term = MissingTerm(scouting, inventory, location);
    // An empty term means that nothing is missing, so it is not looked up.
    return term.empty() ? std::string() : Translate(term);
}

}  // namespace cr
