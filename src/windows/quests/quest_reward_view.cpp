#include "windows/quests/quest_reward_view.h"

#include "app/configs/composite_config.h"
#include "app/configs/config_parts.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "meta/rewards/i_reward.h"

namespace cr {

DESCRIBE(QuestRewardView) {
    FIELD(Icon);
    FIELD(Back).Optional();
    FIELD(Labels);
}

DESCRIBE(RewardUIInfo) {
    FIELD(Icon);
    FIELD(Count);
}

void QuestRewardView::SetText(std::string_view text) {
    for (const Handle<Label>& label : Labels) {
        label->SetText(text);
    }
}

void RewardUIInfo::Setup(std::shared_ptr<IReward> reward, std::string_view count) {
    Reward = std::move(reward);
    Icon->SetOverrideSprite(Reward->GetConfig().Get<parts::MainIcon>());
    Count->SetText(count);
}

}  // namespace cr
