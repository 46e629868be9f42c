#pragma once

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class Character;

// Who the location's workers are, and how quickly they come.
class WorkerSpawnConfig : public Asset {
    REFLECTED(WorkerSpawnConfig, Asset)

public:
    Handle<Character> CharacterPrefab;
    // Workers allowed before any business adds its own.
    int StartWorkersCount = 0;
    // Seconds between two workers.
    float SpawnCooldown = 10;
};

}  // namespace cr
