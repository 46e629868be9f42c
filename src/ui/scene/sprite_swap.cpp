/*
 * Sets an image's override sprite to one of two serialized sprites, chosen by a flag.
 */
#include "ui/scene/sprite_swap.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"

namespace cr {

DESCRIBE(SpriteSwap) {
    FIELD(_image);
    FIELD(_ifTrue);
    FIELD(_ifFalse);
}

void SpriteSwap::SetValue(bool value) {
    _image->SetOverrideSprite(value ? _ifTrue : _ifFalse);
}

}  // namespace cr
