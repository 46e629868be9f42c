/*
 * Stops the tweens on the chest icon when the view is destroyed, so that none keeps driving a
 * transform that is going away.
 */
#include "windows/quests/daily_quest_reward_view.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/tween/tween.h"

namespace cr {

DESCRIBE(DailyQuestRewardView) {
    FIELD(iconTransform);
    FIELD(CountLabel);
    FIELD(Button);
}

void DailyQuestRewardView::OnDestroyed() {
    if (iconTransform) {
        KillTweens(iconTransform.Get());
    }
}

}  // namespace cr
