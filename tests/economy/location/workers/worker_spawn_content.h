#pragma once

#include <string>

namespace cr {

// A location with two patrol points whose workers (the template test/worker) come every 10 seconds, so many at first.
inline std::string WorkersLocation(int startWorkers) {
    return R"({ "LocationUnit": { "Config": "old_quarter" }, "children": [
        { "name": "left", "position": [-5, 0, 0] }, { "name": "right", "position": [5, 0, 0] },
        { "name": "laneA", "CarWayPoint": { "PossiblePathWayPoints": ["laneB"] } },
        { "name": "laneB", "position": [9, 0, 0], "CarWayPoint": { "PossiblePathWayPoints": ["laneA"] } },
        { "name": "navigation", "LocationNavigationAbility": { "PatrolWayPoints": ["left", "right"],
          "LeaveWayPoints": ["left"], "CarWayPoints": ["laneA", "laneB"] } },
        { "name": "workers", "WorkerSpawnAbility": { "WorkerSpawnConfig": { "$type": "WorkerSpawnConfig",
          "CharacterPrefab": "@test/worker", "StartWorkersCount": )" +
           std::to_string(startWorkers) + R"(, "SpawnCooldown": 10 } } } ] })";
}

// A block of flats of the business config test_workers, which lets more workers come once it is built.
inline const char* const FlatsTemplate = R"({ "Business": { "BusinessConfig": "test_workers" }, "children": [
    { "name": "upgrade", "BusinessUpgradeAbility": {} }, { "name": "limit", "BusinessCharLimitAbility": {} },
    { "name": "construction", "BusinessConstructionAbility": {} },
    { "name": "states", "BusinessHiddenState": {}, "BusinessConstructionState": { "abilities": [ "construction" ] },
      "BusinessActiveState": { "abilities": [ "upgrade" ] }, "BusinessStateMachine": {} } ] })";

}  // namespace cr
