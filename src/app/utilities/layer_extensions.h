#pragma once

#include <bit>
#include <cstdint>

#include "engine/physics/physics.h"

namespace cr {

// Layer numbers and masks of them. A layer number counts modulo 32.
struct LayerExtensions {
    // The highest layer in the mask; -1 for no layer, or for a mask that holds layer 31.
    static int ToLayer(LayerMask mask) { return mask <= 0 ? -1 : 31 - std::countl_zero(static_cast<uint32_t>(mask)); }
    static LayerMask ToLayerMask(int layer) { return static_cast<LayerMask>(1u << (layer & 31)); }
    static bool Contains(LayerMask mask, int layer) { return (mask & ToLayerMask(layer)) != 0; }
};

}  // namespace cr
