#pragma once

#include "engine/scene/component.h"

namespace cr {

// The content of a world overlay. Its owner shows it while the owner is on and hides it while it is off; each view
// decides how it shows.
class FloatingView : public Component {
    REFLECTED(FloatingView, Component)

public:
    virtual void SetActiveView(bool isActive) = 0;
};

}  // namespace cr
