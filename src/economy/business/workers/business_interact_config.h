#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/i_table_record.h"
#include "economy/business/config/business_config.h"
#include "engine/core/ordered_map.h"

namespace cr {

class InteractableConfig;

// How many places of each kind a business uses on each of its levels, from the sheet's "Level",
// "InteractablesType" and "InteractablesCount" columns.
class BusinessInteractConfig : public BusinessConfigPart {
    REFLECTED(BusinessInteractConfig, BusinessConfigPart)

public:
    // One business level: kinds of place by name, and the count of each.
    struct InteractFromLevels {
        RECORD(InteractFromLevels)

        int Level = 0;
        std::vector<std::string> InteractablesType;
        std::vector<int> InteractablesCount;
    };

    // By kind, in the order in which the rows first name them: entry L is the count on business level L, 0 where
    // that level does not name the kind.
    const OrderedMap<const InteractableConfig*, std::vector<int>>& InteractablesCount() const {
        return _interactablesCount;
    }

    // Builds the counts; a level's lists that differ in length, or a kind that no asset has, are logged.
    void CompleteLoad() override;

private:
    std::vector<InteractFromLevels> _interactFromLevels;
    OrderedMap<const InteractableConfig*, std::vector<int>> _interactablesCount;
};

}  // namespace cr
