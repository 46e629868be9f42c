/*
 * Reveals a list of rewards inside a larger view, cell by cell with a sound. InitRewards may be
 * called again at any time: it drops the old run, fills the cells and starts a timer chain that
 * StartAnimView keeps going until _countAnim reaches _countRewards.
 */
#include "windows/rewards/rewards_block_view.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_helper.h"
#include "windows/rewards/reward_item_view.h"

namespace cr {

DESCRIBE(RewardsBlockView) {
    FIELD(_rewardItemViews);
    FIELD(_delayAnimItems);
}

void RewardsBlockView::InitRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
    // Cancels the timers of the previous list. Left running, they would advance the shared
    // _countAnim too, and cells would come up early.
    _disposable.Dispose();
    _countRewards = 0;
    _countAnim = 0;
    CloseAllItems();
    for (const auto& reward : rewards) {
        // Rewards beyond the last cell are not shown.
        if (_countRewards >= static_cast<int>(_rewardItemViews.size())) {
            break;
        }
        _rewardItemViews[_countRewards]->Init(reward);
        ++_countRewards;
    }
    DelayedCallUnscaled(this, 0.3f, [this] { StartAnimView(); }).AddTo(_disposable);
}

void RewardsBlockView::CloseAllItems() {
    for (const Handle<RewardItemView>& view : _rewardItemViews) {
        view->OnStartSettings();
    }
}

void RewardsBlockView::StartAnimView() {
    if (_countAnim >= _countRewards) {
        // Reached one delay after the last reveal, or at once for an empty list.
        UIHelper::FixLayoutGroups(GetObject());
        return;
    }
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().TakeRewardOnWindow);
    _rewardItemViews[_countAnim]->OnActiveAnim();
    ++_countAnim;
    DelayedCallUnscaled(this, _delayAnimItems, [this] { StartAnimView(); }).AddTo(_disposable);
}

}  // namespace cr
