#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/render/drawing/draw_list.h"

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
class FrameGeometry {
public:
    // Translucent triangles that share a picture.
    struct Run {
        const Texture* Picture;
        size_t FirstIndex;
        size_t IndexCount;
    };

    void Build(const DrawList& list, int shadowMapSize);

    // The opaque triangles come first, those that the sun can reach before those turned away from it or lit by
    // themselves, then the translucent runs from far to near.
    std::vector<WorldVertex> Vertices;
    std::vector<uint32_t> Indices;
    size_t SunlitIndexCount = 0;
    size_t OpaqueIndexCount = 0;
    std::vector<Run> TranslucentRuns;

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

private:
    struct TranslucentPolygon {
        float Depth;
        size_t FirstVertex;
        size_t VertexCount;
        const Texture* Picture;
    };

    void AddMesh(const MeshDraw& draw, const glm::mat4& worldToClip);
    void AddFace(const MeshDraw& draw, const MeshFace& face, glm::vec3 normal);
    void AddOutline(const MeshDraw& draw, const MeshFace& face);
    void AddQuad(const QuadDraw& quad);
    void AddCaster(const MeshDraw& draw, const glm::mat4& worldToSun);
    void ClosePolygon(size_t firstVertex, bool translucent, const Texture* picture = nullptr, bool isSunlit = true);
    void SortTranslucent();

    // Where each submitter's model was last seen, and for how many frames it has been there.
    struct Place {
        const Mesh* Geometry;
        glm::mat4 LocalToWorld;
        int StillFrames;
        int LastFrame;
    };

    bool HasStoodStill(const MeshDraw& draw);

    ViewBox _view;
    float _night = 0;
    int _frame = 0;
    std::unordered_map<const void*, Place> _places;
    std::vector<TranslucentPolygon> _translucent;
    std::vector<std::pair<float, size_t>> _order;
    glm::vec3 _sunDirection{0};
    std::vector<uint32_t> _sunless;
};

}  // namespace cr
