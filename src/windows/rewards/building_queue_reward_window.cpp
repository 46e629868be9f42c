#include "windows/rewards/building_queue_reward_window.h"

#include "engine/canvas/graphics/label.h"
#include "engine/tween/canvas_tweens.h"
#include "windows/rewards/reward_item_view.h"

namespace cr {

DESCRIBE(BuildingQueueRewardWindow) {
    FIELD(_stateReward);
    FIELD(_descriptionText);
}

void BuildingQueueRewardWindow::Initialize() {
    Require(!_rewardItemViews.empty(), "The building queue reward window needs its cell");
    _descriptionText->SetAlpha(0);
    TweenAlpha(_descriptionText, 1, _speedAnim).SetEase(_ease).SetUnscaled().AddTo(_disposable);
    // Hidden and small first, so that a window that comes back from the pool brings its cell up again.
    _rewardItemViews[0]->OnStartSettings();
    _countRewards = 1;
    _countAnim = 0;
    HideClose();
    ActiveCloseWithDelay();
    AnimHead();
    StartAnimView();
    ViewChangeArt(_stateReward);
}

}  // namespace cr
