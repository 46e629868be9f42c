#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/task.h"

namespace cr {

class IReward;
struct SettingsTakeReward;

// What may be asked of the rewards without granting any. Nothing yet.
class IRewardManagerReadOnly {
public:
    virtual ~IRewardManagerReadOnly() = default;
};

// The one path by which the game hands things to the player. Each reward credits its own store at once; a list may
// be shown in the reward window, and then the stores announce the change and the icons fly to the HUD only when the
// player has closed it. A caller who saves what a list paid for only once its window has closed asks for the credit
// then too (SettingsTakeReward::IsCreditedOnClose), so that the pay and its record reach the disk in one frame.
class IRewardManager : public IRewardManagerReadOnly {
public:
    // Grants one reward now: no window, and the store's event only as the settings let it.
    virtual void Accept(std::shared_ptr<IReward> reward, const SettingsTakeReward& settings) = 0;
    // Grants a list, with the loot boxes in it rolled into their contents. With a window the task ends once the
    // window has closed and the held-back events were raised.
    virtual Task<> Accept(std::vector<std::shared_ptr<IReward>> rewards, SettingsTakeReward settings) = 0;
    // The second half of a windowed grant: the icons fly, the held-back events are raised and the collect sound
    // plays. A window that shows rewards which somebody credited silently calls it when it closes.
    virtual void AfterCloseWindow(const std::vector<std::shared_ptr<IReward>>& rewards,
                                  const SettingsTakeReward& settings) = 0;
};

}  // namespace cr
