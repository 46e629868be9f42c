#pragma once

#include "engine/scene/component.h"

namespace cr {

// The sun: it shines along its object's forward axis. A dim colour brings on the night, with a dark sky and lit
// windows.
class DirectionalLight : public Component {
    REFLECTED(DirectionalLight, Component)

public:
    cr::Color Color{1, 0.96f, 0.88f};

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace cr
