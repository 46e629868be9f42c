#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cr {

class IReward;
class Image;
class Label;

// One row of the odds: a reward that may drop and its chance.
class RecruitmentItemView : public Component {
    REFLECTED(RecruitmentItemView, Component)

public:
    void Init(const std::shared_ptr<IReward>& reward, double probability);

private:
    Handle<Label> _valueText;
    Handle<Label> _amountText;
    Handle<Image> _backImage;
    Handle<Image> _iconImage;
};

}  // namespace cr
