/*
 * Turns an image into painter calls in stages: ShownArea settles the rectangle, Paint drops what
 * cannot show and picks a fill, the fill sets cuts, and PaintShape chooses between plain colour,
 * whole sprite, slices and tiles. Cuts stay on the painter until replaced, so a fill sets them
 * before it calls PaintShape. ApplyMask uses the same area and sprite as Paint but ignores the
 * fill amount.
 */
#include "engine/canvas/graphics/image.h"

#include <array>

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/material.h"

namespace cr {
namespace {

// Bounds the work of a tiled image whose tiles are given too small.
constexpr float MostTilesPerSide = 64;

// The four lines that slice one axis. Borders give way when the length cannot hold both.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
    // Borders of 20 and 40 in a length of 30 get a share of 0.5, giving lines at 0, 10, 10 and 30
    // with an empty middle. Two zero borders never reach the division unless the length is
    // negative.
    const float share = before + after > length ? length / (before + after) : 1;
    return {start, start + before * share, start + length - after * share, start + length};
}

}  // namespace

DESCRIBE(Image) {
    FIELD(_sprite);
    FIELD(_material);
    FIELD(Type);
    FIELD(PreserveAspect);
    FIELD(PixelsPerUnitMultiplier);
    FIELD(TextureOffset);
    FIELD(Fill);
    FIELD(_fillAmount);
    FIELD(Mask);
}

Rect Image::ShownArea() const {
    const Rect area = GetRectTransform().LocalRect();
    const Sprite* sprite = ShownSprite();
    if (!sprite || sprite->Panel || Type != ImageType::Simple || !PreserveAspect) {
        return area;
    }
    // The tighter axis sets the scale: a 50 by 50 sprite in a 200 by 100 area has room for 4 and
    // 2, so it is shown 100 by 100 about the centre.
    const Vec2 room = area.Size() / sprite->Size();
    const Vec2 half = sprite->Size() * std::min(room.x, room.y) / 2.0f;
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

Vec2 Image::ShownOffset() const {
    const Vec4 extra = _material ? _material->GetVector("TextureScaleOffset", Vec4(0)) : Vec4(0);
    // The fraction lies from 0 up to 1, also for negative offsets: -0.25 becomes 0.75. PaintTiled
    // relies on this to start less than one tile before the area.
    return glm::fract(TextureOffset + Vec2(extra.z, extra.w));
}

void Image::ApplyMask(CanvasPainter& painter) const {
    painter.MaskTo(ShownArea(), ShownSprite());
}

void Image::Paint(CanvasPainter& painter) {
    const Rect area = ShownArea();
    // Skips only the painting. PaintGraphic applies the mask separately, so a clear image still
    // masks its children.
    if (area.IsEmpty() || _fillAmount <= 0 || TintedColor().a <= 0) {
        return;
    }
    painter.SetMaterial(_material);
    if (_fillAmount >= 1) {
        PaintShape(painter, area);
    } else if (Fill == FillMethod::Clockwise || Fill == FillMethod::CounterClockwise) {
        PaintRadialFill(painter, area);
    } else {
        PaintLinearFill(painter, area);
    }
}

void Image::PaintLinearFill(CanvasPainter& painter, Rect area) const {
    const Axis axis = Fill == FillMethod::Left || Fill == FillMethod::Right ? Axis::Horizontal : Axis::Vertical;
    const bool growsFromMin = Fill == FillMethod::Left || Fill == FillMethod::Bottom;
    Vec2 direction(0);
    Along(direction, axis) = growsFromMin ? 1 : -1;
    const float length = Along(area.Size(), axis);
    const float filled = length * _fillAmount;
    // The cut keeps the side that its direction points to. Filling 30 of 100 from the left puts it
    // 20 left of the centre, which is 30 from the left edge, and keeps what lies to the left.
    painter.SetCuts(std::array{HalfPlane{area.Center() + direction * (filled - length / 2), -direction}});

    // A panel gets shorter instead, until only its two rounded ends are left to cut.
    if (const Sprite* sprite = ShownSprite(); sprite && sprite->Panel) {
        // With a radius of 10 and a length of 100, the ends take 20. Filled to 30, the panel is
        // simply 30 long and needs no cut. Filled to 8, it stays 20 long and the cut at 8 remains.
        const float ends = std::min({2 * sprite->Panel->Radius, area.width, area.height});
        const Vec2 shift = direction * (std::max(filled, ends) - length);
        area = area.Intersection(Rect::FromMinMax(area.Min() + shift, area.Max() + shift));
        if (filled >= ends) {
            painter.SetCuts({});
        }
    }
    PaintShape(painter, area);
}

// Each half of the turn is a wedge that two straight cuts can make.
void Image::PaintRadialFill(CanvasPainter& painter, const Rect& area) const {
    const float side = Fill == FillMethod::Clockwise ? 1 : -1;
    // The direction in which the sweeping hand moves at a given turn, with y up. Clockwise, it is
    // right at 0, when the hand points up, and down at a quarter.
    const auto onward = [&](float turn) { return Vec2(side * std::cos(turn * 2 * Pi), -std::sin(turn * 2 * Pi)); };
    // Two half planes cannot enclose more than half a turn. An amount of 0.75 is painted as 0 to
    // 0.5 and then 0.5 to 0.75.
    for (const float start : {0.0f, 0.5f}) {
        if (_fillAmount > start) {
            const float end = std::min(_fillAmount, start + 0.5f);
            painter.SetCuts(
                std::array{HalfPlane{area.Center(), onward(start)}, HalfPlane{area.Center(), -onward(end)}});
            PaintShape(painter, area);
        }
    }
}

// A panel ignores the image type. A simple image with an offset goes through the tiles, with one
// tile as large as the area, which makes it wrap around.
void Image::PaintShape(CanvasPainter& painter, const Rect& area) const {
    const Sprite* sprite = ShownSprite();
    if (!sprite) {
        painter.PaintPlain(area, TintedColor());
    } else if (sprite->Panel || (Type == ImageType::Simple && ShownOffset() == Vec2(0))) {
        painter.PaintSprite(*sprite, area, TintedColor());
    } else if (Type == ImageType::Sliced) {
        PaintSliced(painter, *sprite, area);
    } else {
        const Vec2 tile = Type == ImageType::Tiled ? sprite->Size() / PixelsPerUnitMultiplier : area.Size();
        // In an area 1000 wide, a tile of 5 grows to 15.625, so that 64 fill the side; an offset
        // can add one more.
        PaintTiled(painter, *sprite, area, glm::max(tile, area.Size() / MostTilesPerSide));
    }
}

void Image::PaintSliced(CanvasPainter& painter, const Sprite& sprite, const Rect& area) const {
    const Vec2 size = sprite.Size();
    const AtlasEntry picture = painter.PictureOf(sprite, size / PixelsPerUnitMultiplier);
    const Vec4 border = sprite.Border / PixelsPerUnitMultiplier;
    // Borders are divided by the multiplier on screen but not in the picture. With a sprite of
    // 100, a border of 20 and a multiplier of 2, 10 units show the outer 0.2 of the picture.
    const Vec4 share = sprite.Border / Vec4(size, size);
    const auto xs = SliceLines(area.x, area.width, border.x, border.z);
    const auto ys = SliceLines(area.y, area.height, border.y, border.w);
    const auto us = SliceLines(0, 1, share.x, share.z);
    const auto vs = SliceLines(0, 1, share.y, share.w);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            painter.PaintPicture(picture, Rect::FromMinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}), TintedColor(),
                                 Rect::FromMinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
        }
    }
}

void Image::PaintTiled(CanvasPainter& painter, const Sprite& sprite, const Rect& area, Vec2 tile) const {
    const AtlasEntry picture = painter.PictureOf(sprite, tile);
    const Vec2 origin = area.Min() - ShownOffset() * tile;
    // For an area from 0 to 100, tiles of 40 and an offset of 0.25, the origin is -10 and the
    // count is 110 / 40 rounded up, so 3.
    const glm::ivec2 count = glm::ceil((area.Max() - origin) / tile);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 min = origin + Vec2(x, y) * tile;
            // The far edge is computed just as the next tile computes its near edge, so neighbours
            // meet without a gap.
            const Rect shown = Rect::FromMinMax(min, origin + Vec2(x + 1, y + 1) * tile).Intersection(area);
            // Cut tiles show the matching part of the picture: in the example above, the first
            // starts at 0.25 and the last ends at 0.75.
            painter.PaintPicture(picture, shown, TintedColor(),
                                 Rect::FromMinMax((shown.Min() - min) / tile, (shown.Max() - min) / tile));
        }
    }
}

}  // namespace cr
