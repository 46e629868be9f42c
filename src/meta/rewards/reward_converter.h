#pragma once

#include <memory>
#include <string>

#include "app/sheets/table_record_converter.h"

namespace cr {

class IReward;

// A reward from the cells "RewardId" and "RewardAmount": the id is looked up in the reward table, and the amount
// becomes the reward's value. An empty id gives none, and so, with a warning, does a row whose item or box did not
// load; an id that the table lacks is a content error.
class RewardConverter : public TableRecordConverter<std::shared_ptr<IReward>> {
    REFLECTED(RewardConverter, TableRecordConverter<std::shared_ptr<IReward>>)

public:
    std::shared_ptr<IReward> ConvertGeneric() override;

private:
    std::string _rewardId;
    int _rewardAmount = 0;
};

}  // namespace cr
