#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/tile_mask.h"

namespace cr {

struct WorldVertex {
    glm::vec3 Position;
    glm::u8vec4 Color;
    glm::u8vec4 Normal;  // packed into 0 to 255; the fourth byte is how far light is ignored
    glm::u8vec4 Flash;   // the fourth byte is how far it is added to the picture instead of covering it
    glm::u8vec4 Uv;      // the third byte selects the soft dot, the fourth the run's picture
};

// Turns a draw list into a few long runs of triangles, anew for every frame. An orthographic eye sees a face from the
// same side wherever it stands, so only faces that are in view and turned to the eye are passed on, and moving or
// tinting a model costs no draw call.
//
// Where the picture of what stands still is kept (`KeepsStill`), the opaque faces of the models that have stood still
// are built apart, and only when that picture must be drawn again: when one of them starts to move or another comes to
// stand, or the view, the sun or the sky changes. The runs above then hold what moves and every translucent face.
class FrameGeometry {
public:
    // Translucent triangles that share a picture.
    struct Run {
        const Texture* Picture;
        size_t FirstIndex;
        size_t IndexCount;
    };

    bool KeepsStill = false;
    // The depths of the still picture last drawn, by which what moves behind it is left out.
    const TileDepths* StillHides = nullptr;
    // The next build makes the still faces anew, as the picture that they were drawn into is gone.
    void ForgetStill() { _stillKey.reset(); }

    // For a target so many pixels high.
    void Build(const DrawList& list, int shadowMapSize, int targetHeight);

    // The opaque triangles come first, those that the sun can reach before those turned away from it or lit by
    // themselves, then the translucent runs from far to near.
    std::vector<WorldVertex> Vertices;
    std::vector<uint32_t> Indices;
    size_t SunlitIndexCount = 0;
    size_t OpaqueIndexCount = 0;
    std::vector<Run> TranslucentRuns;

    // The opaque faces of what stands still, in the same order, and where on the screen each model's faces lie.
    struct StillModel {
        ScreenBox Box;
        size_t FirstSunlit, SunlitCount;
        size_t FirstSunless, SunlessCount;
    };
    struct StillFaces {
        std::vector<WorldVertex> Vertices;
        std::vector<uint32_t> Indices;
        size_t SunlitIndexCount = 0;
        std::vector<StillModel> Models;
    };
    StillFaces Still;
    // Whether the last build made the still faces anew.
    bool IsStillNew = false;
    // Where the picture differs from that of what stands still: what moves and what is translucent.
    std::vector<ScreenBox> Changed;

    // Triangles that only the depth is drawn of.
    struct Casters {
        std::vector<glm::vec3> Vertices;
        std::vector<uint32_t> Indices;

        bool operator==(const Casters&) const = default;
    };

    // What the sun sees; there is no view when the picture has no shadows. The models that have stood still for a
    // while are kept apart from those that move, so that their shadows can be kept from frame to frame.
    std::optional<ViewBox> SunView;
    Casters StillCasters;
    Casters MovingCasters;
    // Where in the sun's view each face of what moves casts its shadow, grown by how far the shadow reaches past it,
    // and how near the sun the face comes.
    std::vector<DepthBox> MovingCasterBoxes;

private:
    struct TranslucentPolygon {
        float Depth;
        size_t FirstVertex;
        size_t VertexCount;
        const Texture* Picture;
    };

    void FindStill(const DrawList& list, int shadowMapSize);
    void BuildFaces(const DrawList& list);
    void BuildStill(const DrawList& list);
    void AddMovingMesh(const MeshDraw& draw, const TileDepths* hiding);
    void BuildCasters(const DrawList& list, int shadowMapSize);
    void AddMesh(const MeshDraw& draw);
    void AddFace(const MeshDraw& draw, const MeshFace& face, glm::vec3 normal);
    void AddOutline(const MeshDraw& draw, const MeshFace& face);
    void AddQuad(const QuadDraw& quad);
    // With a reach, each face's box in the sun's view is kept too, grown by it.
    void AddCaster(const MeshDraw& draw, const glm::mat4& worldToSun, Casters& casters,
                   std::optional<glm::vec2> boxReach);
    void ClosePolygon(size_t firstVertex, bool translucent, const Texture* picture = nullptr, bool isSunlit = true);
    void SortTranslucent();
    ScreenBox BoxOf(const MeshDraw& draw) const;
    ScreenBox BoxOf(size_t firstVertex) const;
    float NearestOf(size_t firstVertex) const;
    glm::vec2 ShadowSlide(const MeshDraw& draw) const;
    bool IsInSight(const MeshDraw& draw) const;

    // What each submitter showed when last seen, and for how many frames it has shown the same.
    struct Place {
        const Mesh* Geometry;
        glm::mat4 LocalToWorld;
        std::array<SlotTint, MaxMaterialSlots> Slots;
        glm::vec4 OutlineColor;
        float OutlineWidth;
        int StillFrames;
        int LastFrame;
    };

    bool HasStoodStill(const MeshDraw& draw);

    // All that the still faces depend on but their models.
    struct StillKey {
        ViewBox View;
        glm::vec3 SunDirection;
        glm::vec3 SunColor;
        bool CastsShadows;
        glm::vec4 Background;
        int ShadowMapSize;

        bool operator==(const StillKey&) const = default;
    };

    ViewBox _view;
    glm::mat4 _worldToClip{1};
    float _night = 0;
    int _frame = 0;
    std::unordered_map<const void*, Place> _places;
    bool _hasStillSetChanged = false;
    std::vector<bool> _isStill;
    std::optional<StillKey> _stillKey;
    // The translucent faces of what stands still, drawn every frame with the others.
    std::vector<WorldVertex> _stillTranslucentVertices;
    std::vector<TranslucentPolygon> _stillTranslucent;
    std::vector<ScreenBox> _stillTranslucentBoxes;
    std::vector<TranslucentPolygon> _translucent;
    std::vector<std::pair<float, size_t>> _order;
    glm::vec3 _sunDirection{0};
    float _pixel = 0;     // the height of a pixel of the target, in metres
    float _sunTexel = 0;  // the width of a texel of the shadow map, in metres
    std::vector<uint32_t> _sunless;
};

}  // namespace cr
