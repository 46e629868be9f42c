/*
 * Turns sprites, glyphs, boxes and textures, placed in local units, into polygons in pixels and
 * hands them to the mesh. Begin sets the transform that everything after it uses, and resets the
 * material and the cuts. The clip, mask and alpha are read from Inherited, which Begin leaves
 * alone. VertexAt puts tint, silhouette and mask into each vertex, and Add works out which
 * features the shader needs. Pictures come from the atlas and are rasterised when it doesn't know
 * them yet.
 */
#include "engine/canvas/drawing/canvas_painter.h"

#include <array>

#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/text/font.h"
#include "engine/render/material.h"

namespace cr {
namespace {

// In order around the edge, as the mesh fans its triangles out from the first corner.
constexpr std::array<Vec2, 4> QuadCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr int LargestSpriteRaster = 2000;
constexpr int LargestGlyphRaster = 256;
constexpr float OutlineStepsPerPixel = 4;
// A box's inside is drawn apart from its edge only where that saves more work than it costs: its plain rectangles
// may need a run of their own, and a draw call costs as much as shading the edge of a few thousand pixels.
constexpr float SmallestSolidPart = 96 * 96;

// Small pictures are rasterised at up to twice their size, so that they stay sharp between pixels. Sizes go up in
// steps, so that something that grows does not need a new picture in every frame.
int RasterSizeFor(float pixels, int largest) {
    constexpr float Oversampling = 1.6f;
    constexpr float OversampledUpTo = 160;
    constexpr float Smallest = 8;
    constexpr float StepsPerDoubling = 3;
    const float wanted = std::max({Smallest, pixels, std::min(pixels * Oversampling, OversampledUpTo)});
    // 50 pixels want 80, whose log2 times 3 is 18.97; rounded up to 19, that gives 2^(19/3), or
    // 81. Anything from 100 to 160 pixels wants 160 and shares the size 161.
    const float step = std::ceil(std::log2(wanted) * StepsPerDoubling);
    return std::min(largest, RoundToInt(std::exp2(step / StepsPerDoubling)));
}

Vec2 PointIn(const Rect& area, Vec2 share) {
    return area.Min() + area.Size() * share;
}

Rect Inset(const Rect& area, Vec2 inset) {
    return Rect::FromMinMax(area.Min() + inset, area.Max() - inset);
}

// Shares count up from the bottom, while the atlas counts down from the top, so the vertical share
// is turned over.
Vec2 UvIn(const AtlasEntry& picture, Vec2 share) {
    return glm::mix(picture.UvTopLeft, picture.UvBottomRight, Vec2(share.x, 1 - share.y));
}

}  // namespace

Color CornerColors::At(Vec2 place) const {
    return Lerp(Lerp(BottomLeft, BottomRight, place.x), Lerp(TopLeft, TopRight, place.x), place.y);
}

void CanvasPainter::Begin(const Mat4& localToPixels, std::optional<Color> silhouette) {
    // Only the x and y of the two axes and of the origin are kept, which flattens any tilt in
    // depth.
    _toPixels = {Vec3(Vec2(localToPixels[0]), 0), Vec3(Vec2(localToPixels[1]), 0), Vec3(Vec2(localToPixels[3]), 1)};
    // The lengths of the axes, so turning an element doesn't change its scale.
    _scale = {glm::length(_toPixels[0]), glm::length(_toPixels[1])};
    _silhouette = silhouette;
    SetMaterial(nullptr);
    SetCuts({});
}

void CanvasPainter::SetMaterial(const Material* material) {
    _grey = material ? material->GetFloat("Grey", 0) : 0;
    _additive = material ? material->GetFloat("Additive", 0) : 0;
}

// The cuts hold a copy of the clip in pixels, so a change to Inherited.Clip cuts nothing until
// this runs again. Each call replaces the earlier cuts.
void CanvasPainter::SetCuts(std::span<const HalfPlane> cuts) {
    const Rect& clip = Inherited.Clip;
    _cuts = {{clip.Min(), {1, 0}}, {clip.Min(), {0, 1}}, {clip.Max(), {-1, 0}}, {clip.Max(), {0, -1}}};
    for (const HalfPlane& cut : cuts) {
        // A line's normal needs the inverse transpose to stay square to it. Stretched to twice the
        // width, a line along (1, -1) runs along (2, -1), and its normal (1, 1) becomes (0.5, 1).
        // Its length changes too, which does no harm, as the mesh uses only the signs and ratios
        // of the depths.
        _cuts.push_back({ToPixels(cut.Point), glm::transpose(glm::inverse(glm::mat2(_toPixels))) * cut.Inward});
    }
}

// All four corners count, since a turned area may have its extremes at any of them.
Rect CanvasPainter::PixelBounds(const Rect& area) const {
    Vec2 min = ToPixels(area.Min());
    Vec2 max = min;
    for (const Vec2& corner : QuadCorners) {
        min = glm::min(min, ToPixels(PointIn(area, corner)));
        max = glm::max(max, ToPixels(PointIn(area, corner)));
    }
    return Rect::FromMinMax(min, max);
}

bool CanvasPainter::CanShow(const Rect& area) const {
    return Inherited.Alpha > 0 && !area.IsEmpty() && PixelBounds(area).Overlaps(Inherited.Clip);
}

// A turned area clips to the upright rectangle around it, not to its own slanted sides. Cuts set
// earlier are dropped, leaving those of the clip.
void CanvasPainter::ClipTo(const Rect& area) {
    Inherited.Clip = Inherited.Clip.Intersection(PixelBounds(area));
    SetCuts({});
}

CanvasPainter::MaskShape CanvasPainter::ShapeOver(const Rect& area) const {
    // Takes shares of the area to local units. Followed by the transform and inverted, it leads
    // from a pixel to its share, so the mask stays in place when Begin later sets another
    // transform.
    const glm::mat3 shareToLocal(Vec3(area.width, 0, 0), Vec3(0, area.height, 0), Vec3(area.Min(), 1));
    return {glm::inverse(_toPixels * shareToLocal), area.Size() * _scale};
}

void CanvasPainter::MaskTo(const Rect& area, const Sprite* shape) {
    ClipTo(area);
    // This comes before ShapeOver, whose matrix has no inverse when the area has no width or
    // height.
    if (!CanShow(area)) {
        return;
    }
    MaskShape mask = ShapeOver(area);
    if (shape && shape->Panel) {
        // The radius can't exceed half the shorter side, the same limit that PaintBoxPart sets.
        mask.PixelRadius = std::min({shape->Panel->Radius, area.width / 2, area.height / 2}) * PixelsPerUnit();
    } else if (shape) {
        mask.Picture = PictureOf(*shape, area.Size());
    }
    // This takes the place of any earlier mask, whereas the clip narrows with each call.
    Inherited.Mask = mask;
}

void CanvasPainter::MaskTo(const Rect& area, const Texture& coverage, float influence) {
    MaskShape mask = ShapeOver(area);
    // The texture counts as one picture that fills it, so VertexAt can treat it like an entry of
    // the atlas.
    mask.Picture = AtlasEntry{{0, 0}, {1, 1}};
    mask.Influence = influence;
    // Only the pointer is kept, and Add passes it on to the mesh, so the texture must outlive both
    // uses.
    mask.OwnTexture = &coverage;
    Inherited.Mask = mask;
}

AtlasEntry CanvasPainter::PictureOf(const Sprite& sprite, Vec2 size) {
    const Vec2 pixels = size * _scale;
    // The longer side decides the raster size, and each size of a sprite is an entry of its own.
    const CanvasAtlas::Key key{&sprite, RasterSizeFor(std::max(pixels.x, pixels.y), LargestSpriteRaster)};
    const AtlasEntry* known = _atlas.Find(key);
    return known ? *known : _atlas.Add(key, sprite.Rasterise(key.Size));
}

void CanvasPainter::PaintPicture(const AtlasEntry& picture, const Rect& area, const CornerColors& colors,
                                 const Rect& part) {
    // The size is 0 when the picture was empty or the atlas had no room; then nothing is painted.
    if (picture.Size.x > 0) {
        PaintQuad(_atlas.Picture(), area, Rect::FromMinMax(UvIn(picture, part.Min()), UvIn(picture, part.Max())),
                  colors, CanvasFeature::Picture);
    }
}

void CanvasPainter::PaintSprite(const Sprite& sprite, const Rect& area, Color tint) {
    if (sprite.Panel) {
        sprite.Panel->Paint(*this, area, tint);
    } else if (CanShow(area)) {
        PaintPicture(PictureOf(sprite, area.Size()), area, tint);
    }
}

void CanvasPainter::PaintTexture(const Texture& texture, const Rect& area, Color tint) {
    PaintQuad(texture, area, WholePicture, tint, CanvasFeature::Picture);
}

void CanvasPainter::PaintPlain(const Rect& area, Color color) {
    // Every corner reads the same white point, so the colour comes out unchanged even from a
    // shader that reads the picture. Naming the atlas as the texture lets the polygon join runs of
    // sprites and glyphs.
    PaintQuad(_atlas.Picture(), area, Rect::FromMinMax(_atlas.WhiteUv(), _atlas.WhiteUv()), color, 0);
}

void CanvasPainter::PaintGlyph(const Font& font, char32_t code, float size, float outline, Vec2 pen,
                               const CornerColors& colors) {
    const int rasterSize = RasterSizeFor(size * PixelsPerUnit(), LargestGlyphRaster);
    // The outline is a share of the glyph's size, keyed in quarters of a pixel: 0.05 at raster
    // size 81 is 4.05 pixels, or 16 steps, and is rasterised as 4. Outlines that round to the same
    // step share one picture.
    const CanvasAtlas::Key key{&font, rasterSize, code, RoundToInt(outline * rasterSize * OutlineStepsPerPixel)};
    const AtlasEntry* picture = _atlas.Find(key);
    if (!picture) {
        const GlyphPicture glyph = font.Rasterise(code, rasterSize, key.Outline / OutlineStepsPerPixel);
        picture = &_atlas.Add(key, glyph.Picture, glyph.TopLeft);
    }
    const float unitsPerTexel = size / rasterSize;
    // The bearing leads to the top left corner, so the height is taken off to reach the bottom:
    // with a bearing of 20 and a height of 25, the glyph starts 5 texels below the pen.
    const Vec2 min = pen + Vec2(picture->Bearing.x, picture->Bearing.y - picture->Size.y) * unitsPerTexel;
    PaintPicture(*picture, Rect::FromMinMax(min, min + Vec2(picture->Size) * unitsPerTexel), colors);
}

void CanvasPainter::PaintBox(const RoundedBox& box, const CornerColors& colors) {
    // Leaves room around the box for half the blur and one pixel more.
    const Rect outer = box.Area.Expanded(box.Blur / 2 + 1 / PixelsPerUnit());
    if (box.Area.IsEmpty() || !CanShow(outer)) {
        return;
    }
    const auto whole = [&] {
        PaintBoxPart(box, {outer.Min(), PointIn(outer, {1, 0}), outer.Max(), PointIn(outer, {0, 1})}, colors);
    };
    // The mesh then draws every polygon with all features, so cutting the box up would save
    // nothing.
    if (!_mesh.IsSpecialised()) {
        whole();
        return;
    }
    if (box.Ring > 0) {
        // A ring shows nothing deeper than its width and its soft edge.
        const float band = box.Ring * PixelsPerUnit() + std::max(1.0f, box.Blur * PixelsPerUnit()) + 1;
        // Without a cross, the band from all sides fills the box and there is no hole to leave
        // out.
        if (const std::optional<Cross> inside = CrossOf(box, band)) {
            PaintBoxFrame(box, outer, *inside, colors);
        } else {
            whole();
        }
        return;
    }
    // What lies under the inside of an opaque box is not worth drawing. Its edges meet those of the cover's inside,
    // so that the cover may join an earlier run of polygons. Faded, lit, silhouetted or masked, the cover lets some
    // of it show through.
    const bool coversWholly = Inherited.Alpha >= 1 && _additive <= 0 && !_silhouette && !Inherited.Mask;
    if (const RoundedBox* cover = box.Cover; cover && coversWholly) {
        if (const std::optional<Cross> hidden = SolidPartOf(*cover)) {
            // The cover may reach beyond this box, so its cross is trimmed to what is drawn here.
            // If its middle misses the box, the box is drawn whole.
            const Cross within{hidden->Sides.Intersection(outer), hidden->Middle.Intersection(outer)};
            if (!within.Middle.IsEmpty()) {
                PaintBoxFrame(box, outer, within, colors);
                return;
            }
        }
        whole();
        return;
    }
    // Deep inside, the box covers everything, and those pixels need none of the work of its edge: they are drawn as
    // three plain rectangles, and the edge as a narrow band along the sides with squares at the corners.
    const std::optional<Cross> solid = SolidPartOf(box);
    if (!solid || solid->Pixels(_scale) < SmallestSolidPart) {
        whole();
        return;
    }
    const auto paint = [&](Vec2 min, Vec2 max) {
        if (min.x >= max.x || min.y >= max.y) {
            return;
        }
        const Rect area = Rect::FromMinMax(min, max);
        std::array<CanvasVertex, 4> quad;
        for (size_t i = 0; i < quad.size(); ++i) {
            const Vec2 corner = PointIn(area, QuadCorners[i]);
            // The colour belongs to the place in the whole box, not in the piece, so a gradient
            // runs on from piece to piece.
            quad[i] = VertexAt(corner, colors.At((corner - box.Area.Min()) / box.Area.Size()));
            quad[i].Uv = _atlas.WhiteUv();
        }
        // No Box feature here, which is what makes these pieces cheap and, with an opaque tint,
        // lets the mesh use large ones as covers.
        Add(quad, _atlas.Picture(), 0);
    };
    PaintBoxFrame(box, outer, *solid, colors);
    const Vec2 s0 = solid->Sides.Min(), s1 = solid->Sides.Max(), m0 = solid->Middle.Min(), m1 = solid->Middle.Max();
    // The middle's column at full height, then the arms to its left and right. They don't overlap,
    // so a translucent box is not blended twice anywhere.
    paint({m0.x, s0.y}, {m1.x, s1.y});
    paint({s0.x, m0.y}, {m0.x, m1.y});
    paint({m1.x, m0.y}, {s1.x, m1.y});
}

float CanvasPainter::Cross::Pixels(Vec2 scale) const {
    // With sides of 100 by 80 and a middle of 60 by 40 at scale 1, this is 60 * 80 + 40 * 40 =
    // 6400 pixels, too few for PaintBox to draw the inside apart.
    return (Middle.width * Sides.height + (Sides.width - Middle.width) * Middle.height) * scale.x * scale.y;
}

// Inside the box, `depth` pixels in from its straight sides and its radius more near the corners.
std::optional<CanvasPainter::Cross> CanvasPainter::CrossOf(const RoundedBox& box, float depth) const {
    const Vec2 halfSize = box.Area.Size() * _scale / 2.0f;
    const float radius = std::min({box.Radius * PixelsPerUnit(), halfSize.x, halfSize.y});
    // A box of 200 by 100 pixels with radius 20 and depth 1 has sides of 198 by 98 and a middle of
    // 158 by 58. When the radius is half the shorter side, no middle is left and there is no
    // cross.
    const Cross cross{Inset(box.Area, Vec2(depth) / _scale), Inset(box.Area, (radius + depth) / _scale)};
    return cross.Middle.IsEmpty() ? std::nullopt : std::optional(cross);
}

// Where the soft edge and the rounded corners are far enough that the box's cover comes out as exactly 1.
std::optional<CanvasPainter::Cross> CanvasPainter::SolidPartOf(const RoundedBox& box) const {
    // Has to match the edge width that PaintBoxPart puts in the style, or the plain rectangles
    // would run into the soft edge.
    return CrossOf(box, std::max(1.0f, box.Blur * PixelsPerUnit()));
}

// The outer rectangle less a cross: the sides' rectangle across the middle's height, and the middle's across the sides'
// height. Rectangles that share whole edges leave no crack.
void CanvasPainter::PaintBoxFrame(const RoundedBox& box, const Rect& outer, const Cross& cross,
                                  const CornerColors& colors) {
    const auto paint = [&](float left, float bottom, float right, float top) {
        // A trimmed cross can touch the outer rectangle, which leaves some pieces without width or
        // height.
        if (left < right && bottom < top) {
            PaintBoxPart(box, {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)}, colors);
        }
    };
    const Vec2 o0 = outer.Min(), o1 = outer.Max(), s0 = cross.Sides.Min(), s1 = cross.Sides.Max(),
               m0 = cross.Middle.Min(), m1 = cross.Middle.Max();
    // Anticlockwise from the bottom left. Corner pieces reach in as far as the middle, while the
    // pieces between them stop at the sides' rectangle.
    paint(o0.x, o0.y, m0.x, m0.y);
    paint(m0.x, o0.y, m1.x, s0.y);
    paint(m1.x, o0.y, o1.x, m0.y);
    paint(s1.x, m0.y, o1.x, m1.y);
    paint(m1.x, m1.y, o1.x, o1.y);
    paint(m0.x, s1.y, m1.x, o1.y);
    paint(o0.x, m1.y, m0.x, o1.y);
    paint(o0.x, m0.y, s0.x, m1.y);
}

void CanvasPainter::PaintBoxPart(const RoundedBox& box, const Quad& part, const CornerColors& colors) {
    const Vec2 halfSize = box.Area.Size() * _scale / 2.0f;
    const float radius = std::min({box.Radius * PixelsPerUnit(), halfSize.x, halfSize.y});
    const Vec4 style(radius, std::max(1.0f, box.Blur * PixelsPerUnit()), box.Ring * PixelsPerUnit(), _grey);
    std::array<CanvasVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = VertexAt(part[i], colors.At((part[i] - box.Area.Min()) / box.Area.Size()));
        quad[i].Uv = _atlas.WhiteUv();
        // Measured along the box's own axes, so it holds when the box is turned. At scale 2, the
        // top right corner of a 100 by 40 box gets (100, 40) from the centre, with half sizes of
        // (100, 40).
        quad[i].Box = Vec4((part[i] - box.Area.Center()) * _scale, halfSize);
        quad[i].Style = style;
    }
    Add(quad, _atlas.Picture(), CanvasFeature::Box);
}

void CanvasPainter::PaintQuad(const Texture& texture, const Rect& area, const Rect& uv, const CornerColors& colors,
                              CanvasFeatures features) {
    if (!CanShow(area)) {
        return;
    }
    std::array<CanvasVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = VertexAt(PointIn(area, QuadCorners[i]), colors.At(QuadCorners[i]));
        quad[i].Uv = PointIn(uv, QuadCorners[i]);
    }
    Add(quad, texture, features);
}

CanvasVertex CanvasPainter::VertexAt(Vec2 local, Color color) const {
    if (_silhouette) {
        // The silhouette replaces the colour, but the shape keeps its own transparency.
        color = _silhouette->WithAlpha(_silhouette->a * color.a);
    }
    const float alpha = Clamp01(color.a) * Inherited.Alpha;
    CanvasVertex vertex;
    vertex.Position = ToPixels(local);
    // Additive takes away alpha but not colour: white at half alpha becomes (0.5, 0.5, 0.5, 0)
    // when fully additive, which adds light without dimming what is behind. An alpha below 1 also
    // makes the mesh blend the polygon.
    vertex.Tint = Vec4(Vec3(color.ToVec4()) * alpha, alpha * (1 - _additive));
    vertex.Style.w = _grey;
    if (const std::optional<MaskShape>& mask = Inherited.Mask) {
        // Worked out from the pixel position, as the mask may have been set under another
        // transform.
        const Vec2 share = mask->PixelsToShare * Vec3(vertex.Position, 1);
        vertex.MaskBox = Vec4((share - 0.5f) * mask->PixelSize, mask->PixelSize / 2.0f);
        vertex.Mask =
            mask->Picture ? Vec4(UvIn(*mask->Picture, share), 0, mask->Influence) : Vec4(0, 0, mask->PixelRadius, 0);
    }
    return vertex;
}

void CanvasPainter::Add(std::span<const CanvasVertex> polygon, const Texture& texture, CanvasFeatures features) {
    // The whole tint is compared, not just its alpha, since a fully additive polygon has an alpha
    // of 0 and still shows.
    if (std::ranges::all_of(polygon, [](const CanvasVertex& vertex) { return vertex.Tint == Vec4(0); })) {
        return;
    }
    const std::optional<MaskShape>& mask = Inherited.Mask;
    if (mask) {
        features |= CanvasFeature::MaskBox;
        // A picture with no influence changes nothing, so the shader is spared reading it.
        features |= mask->Picture && mask->Influence > 0 ? CanvasFeature::MaskPicture : 0;
    }
    features |= _grey > 0 ? CanvasFeature::Grey : 0;
    const Texture* ownMask = mask ? mask->OwnTexture : nullptr;
    // The atlas stands in even where there is no mask, because the mesh joins only polygons that
    // name the same two textures.
    _mesh.Add(polygon, _cuts, &texture, ownMask ? ownMask : &_atlas.Picture(), features);
}

}  // namespace cr
