#pragma once

#include "engine/scene/component.h"

namespace cr {

class Tag;

// Marks a scene object so that a scripted step can find it.
class TagComponent : public Component {
    REFLECTED(TagComponent, Component)

public:
    const cr::Tag* Tag = nullptr;
};

}  // namespace cr
