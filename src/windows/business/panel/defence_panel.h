#pragma once

#include "economy/business/business.h"
#include "engine/core/disposable.h"

namespace cr {

class Label;

// The defence panel of the business panel: the strength with which the business meets a wave. It keeps its one
// subscription until it is shown for another business or destroyed.
class DefencePanel : public Component {
    REFLECTED(DefencePanel, Component)

public:
    void Initialize(Business& business);
    void SetPower(float power);

private:
    void OnDestroyed() override { _power.Dispose(); }

    Handle<Label> _damagedValueText;
    Subscription _power;
};

}  // namespace cr
