#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class Image;
class Label;

// One reward of a quest row: its icon, and its amount in every label (a shadowed text has two).
class QuestRewardView : public Component {
    REFLECTED(QuestRewardView, Component)

public:
    Handle<Image> Icon;
    Handle<Image> Back;
    std::vector<Handle<Label>> Labels;

    void SetText(std::string_view text);
};

// A reward shown with its count, outside a quest row.
class RewardUIInfo : public Component {
    REFLECTED(RewardUIInfo, Component)

public:
    Handle<Image> Icon;
    Handle<Label> Count;
    std::shared_ptr<class IReward> Reward;

    void Setup(std::shared_ptr<IReward> reward, std::string_view count);
};

}  // namespace cr
