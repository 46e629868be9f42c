#pragma once

#include "engine/render/renderer.h"

namespace cr {

class Sprite;

// A flat, unlit picture in the world, centred on its object and facing -z.
class WorldSprite : public Renderer {
    REFLECTED(WorldSprite, Renderer)

public:
    const cr::Sprite* Sprite = nullptr;
    cr::Color Color;
    // In metres.
    Vec2 Size{1};
    bool FacesCamera = false;

    void Submit(DrawList& list) const override;
};

}  // namespace cr
