#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/canvas/drawing/canvas_atlas.h"
#include "engine/canvas/drawing/canvas_mesh.h"
#include "engine/core/math.h"

namespace cr {

class Font;
class Material;
class Sprite;

// The colours at the corners of what is painted.
struct CornerColors {
    Color TopLeft;
    Color TopRight;
    Color BottomLeft;
    Color BottomRight;

    CornerColors(Color all) : CornerColors(all, all) {}
    CornerColors(Color top, Color bottom) : CornerColors(top, top, bottom, bottom) {}
    CornerColors(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight)
        : TopLeft(topLeft), TopRight(topRight), BottomLeft(bottomLeft), BottomRight(bottomRight) {}

    // From (0, 0) at the bottom left to (1, 1).
    Color At(Vec2 place) const;
};

struct RoundedBox {
    Rect Area;
    float Radius = 0;
    float Blur = 0;
    float Ring = 0;  // above 0, only a band this wide along the edge
    // An opaque box drawn over this one, such as a panel over its shadow: what it covers wholly is not worth drawing.
    const RoundedBox* Cover = nullptr;
};

// Turns what graphics paint, in their own units, into the triangles of the frame.
class CanvasPainter {
public:
    static constexpr Rect WholePicture{0, 0, 1, 1};

    struct MaskShape {
        glm::mat3 PixelsToShare{1};  // to (0, 0) at its bottom left and (1, 1) at its top right
        Vec2 PixelSize{0};
        float PixelRadius = 0;
        std::optional<AtlasEntry> Picture{};
        float Influence = 1;
        const Texture* OwnTexture = nullptr;  // in place of the atlas
    };

    // What an object hands down to its children. Of nested masks, the outer ones keep only their rectangles.
    struct Scope {
        float Alpha = 1;
        Rect Clip;  // in pixels
        std::optional<MaskShape> Mask{};
    };

    CanvasPainter(Gpu& gpu, CanvasAtlas& atlas, CanvasMesh& mesh) : _gpu(gpu), _atlas(atlas), _mesh(mesh) {}

    Gpu& GetGpu() const { return _gpu; }
    Scope Inherited;

    // Starts on a graphic, with no material and no cuts. With a silhouette, all of it takes that colour.
    void Begin(const Mat4& localToPixels, std::optional<Color> silhouette = {});
    void SetMaterial(const Material* material);
    // At 1, what is painted adds light rather than covering what is behind it.
    void SetAdditive(float share) { _additive = share; }
    // Until the next call, only what lies inside all of these is painted.
    void SetCuts(std::span<const HalfPlane> cuts);
    // False when nothing inside the area can show.
    bool CanShow(const Rect& area) const;

    // These narrow the scope.
    void ClipTo(const Rect& area);
    void MaskTo(const Rect& area, const Sprite* shape);
    void MaskTo(const Rect& area, const Texture& coverage, float influence);

    // A sprite's picture, sharp enough to be shown whole at this size.
    AtlasEntry PictureOf(const Sprite& sprite, Vec2 size);
    // `part` counts from the picture's bottom left.
    void PaintPicture(const AtlasEntry& picture, const Rect& area, const CornerColors& colors,
                      const Rect& part = WholePicture);
    void PaintSprite(const Sprite& sprite, const Rect& area, Color tint);
    // The texture's bottom row is at v = 0.
    void PaintTexture(const Texture& texture, const Rect& area, Color tint);
    void PaintPlain(const Rect& area, Color color);
    void PaintBox(const RoundedBox& box, const CornerColors& colors);
    // `outline`, in ems, grows the character on every side.
    void PaintGlyph(const Font& font, char32_t code, float size, float outline, Vec2 pen, const CornerColors& colors);

private:
    using Quad = std::array<Vec2, 4>;

    Vec2 ToPixels(Vec2 local) const { return _toPixels * Vec3(local, 1); }
    Rect PixelBounds(const Rect& area) const;
    float PixelsPerUnit() const { return std::max(_scale.x, _scale.y); }
    MaskShape ShapeOver(const Rect& area) const;

    CanvasVertex VertexAt(Vec2 local, Color color) const;
    void PaintQuad(const Texture& texture, const Rect& area, const Rect& uv, const CornerColors& colors,
                   CanvasFeatures features);
    void PaintBoxPart(const RoundedBox& box, const Quad& part, const CornerColors& colors);
    // Two rectangles whose union is the inside of a rounded box, less its corners.
    struct Cross {
        Rect Sides;   // across the middle's height
        Rect Middle;  // across the sides' height, and within them

        float Pixels(Vec2 scale) const;
    };

    std::optional<Cross> CrossOf(const RoundedBox& box, float depth) const;
    std::optional<Cross> SolidPartOf(const RoundedBox& box) const;
    void PaintBoxFrame(const RoundedBox& box, const Rect& outer, const Cross& cross, const CornerColors& colors);
    void Add(std::span<const CanvasVertex> polygon, const Texture& texture, CanvasFeatures features);

    Gpu& _gpu;
    CanvasAtlas& _atlas;
    CanvasMesh& _mesh;

    glm::mat3 _toPixels{1};
    Vec2 _scale{1};
    std::optional<Color> _silhouette;
    float _grey = 0;
    float _additive = 0;
    std::vector<HalfPlane> _cuts;  // in pixels: the sides of the clip, then those of SetCuts
};

}  // namespace cr
