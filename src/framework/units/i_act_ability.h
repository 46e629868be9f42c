#pragma once

#include "engine/core/disposable_action.h"

namespace cr {

// An ability that performs one action when somebody asks for it. Acted follows every action, so that a listener need
// not know what the action was.
class IActAbility {
public:
    virtual ~IActAbility() = default;

    void Act() {
        OnAct();
        Acted.Invoke(*this);
    }

    DisposableAction<IActAbility&> Acted;

private:
    virtual void OnAct() = 0;
};

}  // namespace cr
