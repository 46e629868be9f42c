#pragma once

#include <memory>
#include <vector>

#include "quests/conditions/condition_processor.h"

namespace cr {

// Owns the shared condition processors for the whole game.
class ConditionManager : public Object, public IConditionManager {
public:
    ConditionProcessor& GetProcessor(const Type& type) override;

private:
    std::vector<std::shared_ptr<ConditionProcessor>> _processors;
};

}  // namespace cr
