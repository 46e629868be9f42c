#pragma once

#include "engine/scene/component.h"

namespace cr {

class Image;
class Sprite;

// Shows one of two sprites on an image, by a flag.
class SpriteSwap : public Component {
    REFLECTED(SpriteSwap, Component)

public:
    void SetValue(bool value);

private:
    Handle<Image> _image;
    const Sprite* _ifTrue = nullptr;
    const Sprite* _ifFalse = nullptr;
};

}  // namespace cr
