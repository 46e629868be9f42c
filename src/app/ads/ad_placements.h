#pragma once

namespace cr {

// Where the game offers a rewarded ad; reports name them, so they stand as they are.
struct AdPlacements {
    static constexpr const char* SkipUpgrade = "skip_upgrade";
    static constexpr const char* Investor = "investor";
    static constexpr const char* OutOfPlayWindowReward = "out_of_play_window_reward";
    static constexpr const char* DefeatWave = "defeat_wave";
    static constexpr const char* OpenChestInShop = "Open_chest_in_shop";
    static constexpr const char* Test = "test";  // the cheat panel
};

}  // namespace cr
