#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class IReward;
class Image;
class Label;
class Transform;

// One reward of a quest row: its icon, and its amount in every label (a shadowed text has two).
class QuestRewardView : public Component {
    REFLECTED(QuestRewardView, Component)

public:
    Handle<Image> Icon;
    Handle<Image> Back;
    std::vector<Handle<Label>> Labels;

    void SetText(std::string_view text);

    // Puts a copy of the template under the parent for each reward, with its icon, its back where the view has one,
    // and its amount after the prefix ("x3"), in place of the copies shown before. The template itself stays hidden.
    static void ShowRewards(Transform& parent, QuestRewardView& rewardTemplate,
                            const std::vector<std::shared_ptr<IReward>>& rewards, std::string_view prefix = "");
};

// A reward shown with its count, outside a quest row.
class RewardUIInfo : public Component {
    REFLECTED(RewardUIInfo, Component)

public:
    Handle<Image> Icon;
    Handle<Label> Count;
    std::shared_ptr<IReward> Reward;

    void Setup(std::shared_ptr<IReward> reward, std::string_view count);
};

}  // namespace cr
