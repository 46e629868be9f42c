#pragma once

#include <string>

namespace cr {

class IInventoryManager;
class IScoutingMissionsManagerReadOnly;
class LocationConfig;

// What the squad being assembled still lacks before it can go, and where the player gets it: a car to seat the
// crew in, then a hero in a seat. Empty when the squad can go.
struct SquadHint {
    // The text's term, for the windows to show in one line.
    static std::string MissingTerm(const IScoutingMissionsManagerReadOnly& scouting, const IInventoryManager& inventory,
                                   const LocationConfig& location);
    // The same, translated.
    static std::string Missing(const IScoutingMissionsManagerReadOnly& scouting, const IInventoryManager& inventory,
                               const LocationConfig& location);
};

}  // namespace cr
