#pragma once

#include "engine/scene/component.h"

namespace cr {

// Draws a coloured line round the models that are at or below its object when it is enabled.
class ModelOutline : public Component {
    REFLECTED(ModelOutline, Component)

public:
    Color OutlineColor;
    float Width = 0.1f;  // metres

private:
    void OnEnabled() override;
};

}  // namespace cr
