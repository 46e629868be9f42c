#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/types/reflection.h"
#include "meta/rewards/state_reward.h"

namespace cr {

class Transform;

// The options of one grant. Each caller makes its own and changes what it needs.
struct SettingsTakeReward {
    RECORD(SettingsTakeReward)

    cr::StateReward StateReward = cr::StateReward::Reward;
    // Sent with every "Get_Reward" event of the grant.
    std::string Placement;
    // Where the icons fly from; empty means the heads-up display.
    Handle<Transform> StartAnimPoint;
    // The reward's own sound; also passed on to the wallet.
    bool IsPlaySound = true;
    // For a list of rewards: shows the reward window and holds the stores' change events back until it closes.
    bool IsWithWindow = true;
    // Flies the reward icons to the heads-up display.
    bool IsViewAnim = true;
    // Lets the stores announce the change at once. A grant that holds them back calls CallRewardEvent later.
    bool IsNeedInvokeEvent = true;
    // With a window: credits the list only once the window has closed, so that a caller who saves what the list paid
    // for when the grant ends saves both in one frame. A game killed while the window shows has paid nothing.
    bool IsCreditedOnClose = false;
};

}  // namespace cr
