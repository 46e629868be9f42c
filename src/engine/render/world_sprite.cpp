/*
 * Draws a sprite as a single textured quad in the world. Submit works out the quad's half axes
 * from the size, the scale and either the object's or the view's directions, and takes the texture
 * from a cache shared by all world sprites. A sprite is rasterised on its first Submit, which may
 * also create the GPU.
 */
#include "engine/render/world_sprite.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/gpu/texture.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/world_renderer.h"

namespace cr {
namespace {

// One texture for each sprite, made when it is first drawn.
class WorldSpriteTextures : public EngineSystem {
public:
    const Texture& Of(const Sprite& sprite) {
        if (!_textures.contains(&sprite)) {
            const Bitmap bitmap = sprite.Rasterise(LongSide);
            _textures.emplace(&sprite,
                              Texture(System<WorldRenderer>().GetGpu(), bitmap.Size, {}, bitmap.Pixels.data()));
        }
        return _textures.at(&sprite);
    }

private:
    static constexpr int LongSide = 256;

    // Keyed by address, so later changes to a sprite do not reach its texture. Adding entries
    // leaves references to earlier ones valid, which the pointers stored in draw lists need.
    std::unordered_map<const Sprite*, Texture> _textures;
};

}  // namespace

DESCRIBE(WorldSprite) {
    FIELD(Sprite);
    FIELD(Color);
    FIELD(Size);
    FIELD(FacesCamera);
}

void WorldSprite::Submit(DrawList& list) const {
    if (!Sprite) {
        return;
    }
    const Transform& transform = GetTransform();
    // Half extents, since the quad spreads both ways from its centre: a Size of 2 x 1 at a scale
    // of 3 gives 3 and 1.5.
    const Vec2 half = Size * Vec2(transform.WorldScale()) * 0.5f;
    list.Quads.push_back({transform.Position(), (FacesCamera ? list.View.Right : transform.Right()) * half.x,
                          (FacesCamera ? list.View.Up : transform.Up()) * half.y, Color.ToVec4() * TintOf(0).Color,
                          &System<WorldSpriteTextures>().Of(*Sprite)});
}

}  // namespace cr
