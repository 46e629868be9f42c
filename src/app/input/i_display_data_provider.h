/*
 * Derives size, centre and ratio from the two virtual dimensions at each call, so they follow an
 * implementation whose dimensions change.
 */
#pragma once

#include "engine/core/math.h"

namespace cr {

// The screen, in pixels.
class IDisplayDataProvider {
public:
    virtual ~IDisplayDataProvider() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vec2 Size() const { return {Width(), Height()}; }
    Vec2 Center() const { return Size() * 0.5f; }
    float Ratio() const { return Size().x / Size().y; }
};

}  // namespace cr
