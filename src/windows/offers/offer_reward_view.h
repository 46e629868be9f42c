#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/services/injected.h"

namespace cr {

class IConfigProvider;
class IReward;
class Image;
class Label;

// A card for one thing that an offer holds: its picture, what it is and a line about it.
class OfferRewardView : public Component {
    REFLECTED(OfferRewardView, Component)

public:
    void Setting(std::shared_ptr<IReward> reward);

private:
    Handle<Image> iconReward;
    Handle<Image> backReward;
    Handle<Label> nameText;
    Handle<Label> descText;
    Injected<IConfigProvider> _configProvider;
    std::shared_ptr<IReward> _reward;
};

}  // namespace cr
