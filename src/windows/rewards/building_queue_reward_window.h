#pragma once

#include "windows/rewards/reward_window.h"

namespace cr {

// The reward of the bought construction-queue offer: one more place to build at once. Its one cell shows what the
// template gives it, and comes up like any reward.
class BuildingQueueRewardWindow : public RewardWindow, public IDefaultWindow {
    REFLECTED(BuildingQueueRewardWindow, RewardWindow)

public:
    void Initialize() override;

private:
    StateReward _stateReward = StateReward::Purchased;
    Handle<Label> _descriptionText;
};

}  // namespace cr
