/*
 * Fills reward views with the icon from a reward's config and an amount text. ShowRewards replaces
 * the whole set under a parent by cloning a template, while RewardUIInfo fills a single view and
 * keeps the reward it shows.
 */
#include "windows/quests/quest_reward_view.h"

#include "app/configs/composite_config.h"
#include "app/configs/config_parts.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/transform.h"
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

void QuestRewardView::ShowRewards(Transform& parent, QuestRewardView& rewardTemplate,
                                  const std::vector<std::shared_ptr<IReward>>& rewards, std::string_view prefix) {
    // Goes through a copy of the child list, since destroying a child may change the original
    // during the loop. The template may sit under the same parent and is spared.
    for (SceneObject* child : std::vector<SceneObject*>(parent.GetObject().Children())) {
        if (child != &rewardTemplate.GetObject()) {
            Destroy(child);
        }
    }
    rewardTemplate.GetObject().SetActive(false);
    for (const auto& reward : rewards) {
        QuestRewardView& view = Instantiate(rewardTemplate, &parent);
        // The template was just hidden and a copy starts out like it, so each one has to be
        // switched on.
        view.GetObject().SetActive(true);
        view.Icon->SetOverrideSprite(reward->GetConfig().Get<parts::MainIcon>());
        if (view.Back) {
            // A reward without a back icon of its own keeps the picture that came with the
            // template.
            if (const auto* back = reward->GetConfig().TryGet<parts::RewardBackIcon>()) {
                view.Back->SetOverrideSprite(*back);
            }
        }
        view.SetText(std::string(prefix) + reward->ToString());
    }
}

void RewardUIInfo::Setup(std::shared_ptr<IReward> reward, std::string_view count) {
    Reward = std::move(reward);
    // Read through the member, because the parameter is empty after the move.
    Icon->SetOverrideSprite(Reward->GetConfig().Get<parts::MainIcon>());
    Count->SetText(count);
}

}  // namespace cr
