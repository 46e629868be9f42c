/*
 * Turns the sheet's rows, one per business level with kinds given by name, into a table by kind
 * whose entries are indexed by level. CompleteLoad does this once the raw records are filled in,
 * and logs and skips what it cannot place. The abilities that activate places read the finished
 * table.
 */
#include "economy/business/workers/business_interact_config.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "world/characters/interactables/interactable_config.h"

namespace cr {

DESCRIBE(BusinessInteractConfig::InteractFromLevels) {
    FIELD(Level).Column("Level");
    FIELD(InteractablesType).Column("InteractablesType");
    FIELD(InteractablesCount).Column("InteractablesCount");
}

DESCRIBE(BusinessInteractConfig) {
    FIELD(_interactFromLevels).Column("").Delimiter("Level");
}

void BusinessInteractConfig::CompleteLoad() {
    // Starts empty so that loading again does not mix old counts with new ones.
    _interactablesCount.clear();
    const auto kinds = GameContent().All<InteractableConfig>();
    const size_t records = _interactFromLevels.size();
    for (size_t r = 0; r < records; ++r) {
        const InteractFromLevels& record = _interactFromLevels[r];
        // The mismatch is only reported; the pairs that both lists have are still used below. The
        // number logged is the record's index, which can differ from its Level.
        if (record.InteractablesType.size() != record.InteractablesCount.size()) {
            Log::Error(
                Format("Cant parce BusinessInteractConfig: interactFromLevel.interactablesType.Length != "
                       "interactFromLevel.interactablesCount.Length on level {0}",
                       r));
        }
        // The counts are indexed by level, so a level beyond the records has no entry to go to.
        if (record.Level < 0 || static_cast<size_t>(record.Level) >= records) {
            Log::Error(Format("Cant parce BusinessInteractConfig: level {0} of {1} levels", record.Level, records));
            continue;
        }
        const size_t entries = std::min(record.InteractablesType.size(), record.InteractablesCount.size());
        for (size_t j = 0; j < entries; ++j) {
            const std::string& name = record.InteractablesType[j];
            const auto kind = std::ranges::find_if(
                kinds, [&](const InteractableConfig* config) { return config->AssetName() == name; });
            if (kind == kinds.end()) {
                Log::Error("Cant find interactableType with name " + name);
                continue;
            }
            // The first mention of a kind creates a zero for each record, and later rows fill in
            // the same vector. With three records, a kind given 1 on level 0 and 3 on level 2 ends
            // as 1, 0, 3. If a level names a kind twice, the later count stays.
            auto& counts = _interactablesCount.try_emplace(*kind, records, 0).first->second;
            counts[record.Level] = record.InteractablesCount[j];
        }
    }
}

}  // namespace cr
