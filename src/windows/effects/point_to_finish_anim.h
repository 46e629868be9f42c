#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class IReward;

// Marks where on the HUD the icons of some kinds of reward land: beside the counter that shows them.
class PointToFinishAnim : public Component {
    REFLECTED(PointToFinishAnim, Component)

public:
    Transform& Point() const { return _point ? *_point : GetTransform(); }

    // Whether one of the samples is the same kind of reward.
    bool IsFind(const IReward& reward) const;

private:
    std::vector<std::shared_ptr<IReward>> _rewardTypes;
    Handle<Transform> _point;  // this object unless the template names one
};

}  // namespace cr
