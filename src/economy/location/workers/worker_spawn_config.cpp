/*
 * Binds the worker settings to content, where the character prefab is required.
 */
#include "economy/location/workers/worker_spawn_config.h"

#include "world/characters/character.h"

namespace cr {

DESCRIBE(WorkerSpawnConfig) {
    FIELD(CharacterPrefab).Required();
    FIELD(StartWorkersCount);
    FIELD(SpawnCooldown);
}

}  // namespace cr
