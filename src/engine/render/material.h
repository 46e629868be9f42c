#pragma once

#include "engine/content/asset.h"
#include "engine/render/property_block.h"

namespace cr {

// Properties shared by all the models, images or labels that use it: { "$type": "Material", "Colors": {...},
// "Floats": {...}, "Vectors": {...} }. Setting one changes them all, so hold a `Material*` to do that, or copy it.
class Material : public Asset, public PropertyBlock {
    REFLECTED(Material, Asset)
};

}  // namespace cr
