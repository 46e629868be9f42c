#pragma once

namespace cr {

// The header art with which the reward window presents a grant. The shop and the offers present theirs as Purchased.
enum class StateReward { Reward = 0, Victory = 1, Defeat = 2, Purchased = 3 };

}  // namespace cr
