#include "engine/render/drawing/world_painter.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace cr {
namespace {

constexpr std::string_view CasterVertexSource = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToSun;
void main() { gl_Position = worldToSun * vec4(position, 1.0); }
)";

// Faces are flat, so all the lighting is done here; a pixel only asks whether the sun reaches it.
constexpr std::string_view FaceVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 packedNormal;
layout(location = 3) in vec4 flash;
layout(location = 4) in vec4 uv;
uniform mat4 worldToClip, worldToSun;
uniform vec3 sunDirection, sunColor, skyColor, groundColor;
uniform float shadowBias;
out vec3 shaded, sunlit, inSunView;
out vec4 pictureUv;
out vec2 cover;
void main() {
    vec3 normal = normalize(packedNormal.xyz * 2.0 - 1.0);
    float unlit = packedNormal.w;
    float facing = max(-dot(normal, sunDirection), 0.0);
    vec3 ambient = mix(groundColor, skyColor, normal.y * 0.5 + 0.5);
    shaded = color.rgb * mix(ambient, vec3(1.0), unlit) + flash.rgb;
    sunlit = color.rgb * sunColor * (1.0 - unlit) * min(facing * 1.3, 0.8 + facing * 0.25);
    inSunView = (worldToSun * vec4(position + normal * shadowBias, 1.0)).xyz * 0.5 + 0.5;
    pictureUv = uv;
    cover = vec2(color.a, 1.0 - flash.a);
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

// Each read of the shadow map compares four of its texels and blends them; two reads a texel and a half apart soften
// an edge as much as the eye can tell from four at the map's size, for half the cost on a processor.
constexpr std::string_view ShadowedSource = R"(
in vec3 shaded, sunlit, inSunView;
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
out vec4 result;
float Sun(float x, float y) { return texture(shadowMap, inSunView + vec3(x, y, 0.0) * shadowTexel); }
void main() {
    float sun = Sun(-0.7, -0.3) + Sun(0.7, 0.3);
    result = vec4(shaded + sunlit * sun * 0.5, 1.0);
}
)";

constexpr std::string_view UnshadowedSource = R"(
in vec3 shaded, sunlit;
out vec4 result;
void main() { result = vec4(shaded + sunlit, 1.0); }
)";

constexpr std::string_view TranslucentSource = R"(
in vec3 shaded, sunlit;
in vec4 pictureUv;
in vec2 cover;
uniform sampler2D picture;
out vec4 result;
void main() {
    float softDot = 1.0 - smoothstep(0.05, 0.5, distance(pictureUv.xy, vec2(0.5)));
    vec4 texel = mix(vec4(mix(1.0, softDot, pictureUv.z)), texture(picture, pictureUv.xy), pictureUv.w);
    result = texel * vec4(shaded + sunlit, cover.y) * cover.x;
}
)";

// The sky fills the shadows with blue, which sets off the warm sun.
constexpr glm::vec3 DaySky{0.60f, 0.63f, 0.78f};
constexpr glm::vec3 DayGround{0.66f, 0.60f, 0.64f};
constexpr glm::vec3 NightSky{0.27f, 0.30f, 0.50f};
constexpr glm::vec3 NightGround{0.30f, 0.25f, 0.38f};
constexpr glm::vec3 SunStrength{0.45f, 0.42f, 0.30f};

constexpr uint32_t WhitePixel = 0xFFFFFFFF;

// The ground under the shadows of what moves is drawn again in squares of so many pixels.
constexpr int TileSize = 8;

constexpr std::string_view EmptyVertexSource = R"(
layout(location = 0) in vec2 corner;
uniform float depth;
void main() { gl_Position = vec4(corner, depth, 1.0); }
)";

constexpr std::string_view EmptySource = R"(
uniform vec4 color;
out vec4 result;
void main() { result = color; }
)";

GpuMesh FaceMesh(Gpu& gpu) {
    return {gpu,
            sizeof(WorldVertex),
            {{3, AttributeType::Float, offsetof(WorldVertex, Position)},
             {4, AttributeType::UnitByte, offsetof(WorldVertex, Color)},
             {4, AttributeType::UnitByte, offsetof(WorldVertex, Normal)},
             {4, AttributeType::UnitByte, offsetof(WorldVertex, Flash)},
             {4, AttributeType::UnitByte, offsetof(WorldVertex, Uv)}}};
}

}  // namespace

WorldPainter::WorldPainter(Gpu& gpu, bool keepsStill)
    : _gpu(gpu),
      _casterShader(gpu, CasterVertexSource, "void main() {}"),
      _shadowedShader(gpu, FaceVertexSource, ShadowedSource),
      _unshadowedShader(gpu, FaceVertexSource, UnshadowedSource),
      _translucentShader(gpu, FaceVertexSource, TranslucentSource),
      _casters(gpu, sizeof(glm::vec3), {{3, AttributeType::Float, 0}}),
      _faces(FaceMesh(gpu)),
      _stillShadows(gpu, glm::ivec2(gpu.IsSoftware() ? 1280 : 2048), TargetKind::ShadowMap),
      _shadowMap(gpu, _stillShadows.Size(), TargetKind::ShadowMap),
      _blank(gpu, {1, 1}, {}, &WhitePixel),
      _stillFaces(FaceMesh(gpu)),
      _emptyShader(gpu, EmptyVertexSource, EmptySource),
      _emptied(gpu) {
    _geometry.KeepsStill = keepsStill;
}

int WorldPainter::Paint(const DrawList& list, const RenderTarget& target) {
    if (_geometry.KeepsStill && (!_still || _still->Size() != target.Size())) {
        _still.emplace(_gpu, target.Size(), TargetKind::Plain);
        _geometry.ForgetStill();
    }
    _geometry.Build(list, _shadowMap.Size().x);
    _isMovingShadowed = false;
    if (_geometry.SunView) {
        PaintShadowMap();
    }
    if (_geometry.KeepsStill) {
        PaintStill(list, target);
    } else {
        target.Clear({glm::vec3(list.Background) * list.Background.a, list.Background.a});
    }
    _faces.Upload(_geometry.Vertices, _geometry.Indices);
    _gpu.Apply({.Depth = DepthMode::TestAndWrite});
    DrawOpaque(_faces, _geometry.SunlitIndexCount, _geometry.OpaqueIndexCount, list, ShadowMapInUse());

    _gpu.Apply({.Blend = BlendMode::Premultiplied, .Depth = DepthMode::Test});
    Prepare(_translucentShader, list, ShadowMapInUse());
    for (const FrameGeometry::Run& run : _geometry.TranslucentRuns) {
        _translucentShader.Set("picture", run.Picture ? *run.Picture : _blank, 0);
        _faces.Draw(run.FirstIndex, run.IndexCount);
    }
    return static_cast<int>((_geometry.Still.Indices.size() + _geometry.Indices.size()) / 3);
}

// A face that the sun cannot reach need not ask the shadow map.
void WorldPainter::DrawOpaque(const GpuMesh& faces, size_t sunlit, size_t count, const DrawList& list,
                              const RenderTarget& map) {
    const size_t shadowed = _geometry.SunView ? sunlit : 0;
    if (shadowed > 0) {
        Prepare(_shadowedShader, list, map);
        faces.Draw(0, shadowed);
    }
    Prepare(_unshadowedShader, list, map);
    faces.Draw(shadowed, count - shadowed);
}

// The still picture is drawn with the shadows of what stands still alone, and copied whole; a copy is far cheaper
// than the faces, and saves telling which parts of it the last frame changed.
void WorldPainter::PaintStill(const DrawList& list, const RenderTarget& target) {
    const glm::vec4 background{glm::vec3(list.Background) * list.Background.a, list.Background.a};
    const FrameGeometry::StillFaces& still = _geometry.Still;
    if (_geometry.IsStillNew) {
        _stillFaces.Upload(still.Vertices, still.Indices);
        _still->Clear(background);
        _gpu.Apply({.Depth = DepthMode::TestAndWrite});
        DrawOpaque(_stillFaces, still.SunlitIndexCount, still.Indices.size(), list, _stillShadows);
    }
    _still->CopyWithDepthTo(target);
    _changed = _geometry.Changed;
    if (_isMovingShadowed) {
        PaintStillUnderMovingShadows(list, target);
    }
}

// Where a shadow of what moves may fall, the copy is emptied and the still faces there are drawn again as they were,
// with every shadow. Meanwhile the rest of the copy is held off by the nearest depth, which the still picture's depth
// then replaces, the same as the faces drawn again left there.
void WorldPainter::PaintStillUnderMovingShadows(const DrawList& list, const RenderTarget& target) {
    _shaded.Reset(target.Size(), TileSize);
    for (const ScreenBox& box : _geometry.MovingShadows) {
        _shaded.Cover(box.Seen());
    }
    if (_shaded.IsEmpty()) {
        return;
    }
    target.Bind();
    _emptyShader.Use();
    _gpu.Apply({.Depth = DepthMode::Overwrite, .WriteColor = false});
    _emptyShader.Set("depth", -1.0f);
    _emptied.Draw(_shaded.Rectangles(false));
    _gpu.Apply({.Depth = DepthMode::Overwrite});
    _emptyShader.Set("depth", 1.0f);
    _emptyShader.Set("color", glm::vec4(glm::vec3(list.Background) * list.Background.a, list.Background.a));
    const std::vector<ScreenBox>& rectangles = _shaded.Rectangles(true);
    _emptied.Draw(rectangles);

    // The faces of the models that reach into the rectangles, in their order: first all those that the sun reaches.
    _redrawn.clear();
    const FrameGeometry::StillFaces& still = _geometry.Still;
    const auto redraw = [&](size_t first, size_t count) {
        const auto from = still.Indices.begin() + static_cast<std::ptrdiff_t>(first);
        _redrawn.insert(_redrawn.end(), from, from + static_cast<std::ptrdiff_t>(count));
    };
    _touched.clear();
    for (const FrameGeometry::StillModel& model : still.Models) {
        if (_shaded.Touches(model.Box)) {
            _touched.push_back(&model);
            redraw(model.FirstSunlit, model.SunlitCount);
        }
    }
    const size_t sunlit = _redrawn.size();
    for (const FrameGeometry::StillModel* model : _touched) {
        redraw(model->FirstSunless, model->SunlessCount);
    }
    _stillFaces.UploadIndices(_redrawn);
    _gpu.Apply({.Depth = DepthMode::TestAndWrite});
    DrawOpaque(_stillFaces, sunlit, _redrawn.size(), list, _shadowMap);
    _still->CopyDepthTo(target);
    _changed.insert(_changed.end(), rectangles.begin(), rectangles.end());
}

// The shadows of what stands still are drawn again only when it or the sun's view changes; those of what moves are
// drawn over a copy of them every frame.
void WorldPainter::PaintShadowMap() {
    const bool isKept = _keptSunView == _geometry.SunView && _keptCasters == _geometry.StillCasters;
    if (!isKept) {
        DrawCasters(_stillShadows, _geometry.StillCasters);
        _keptSunView = _geometry.SunView;
        _keptCasters = _geometry.StillCasters;
    }
    _isMovingShadowed = !_geometry.MovingCasters.Indices.empty();
    if (_isMovingShadowed) {
        _stillShadows.CopyDepthTo(_shadowMap);
        DrawCasters(_shadowMap, _geometry.MovingCasters);
    }
}

void WorldPainter::DrawCasters(const RenderTarget& map, const FrameGeometry::Casters& casters) {
    if (&map == &_stillShadows) {
        map.Clear({});
    } else {
        map.Bind();
    }
    _gpu.Apply({.Depth = DepthMode::TestAndWrite});
    _casterShader.Use();
    _casterShader.Set("worldToSun", _geometry.SunView->WorldToClip());
    _casters.Upload(casters.Vertices, casters.Indices);
    _casters.Draw();
}

void WorldPainter::Prepare(const Shader& shader, const DrawList& list, const RenderTarget& shadowMap) const {
    const float night = list.Sun.Night();
    shader.Use();
    shader.Set("worldToClip", list.View.WorldToClip());
    shader.Set("sunDirection", glm::normalize(list.Sun.Direction));
    shader.Set("sunColor", list.Sun.Color * SunStrength);
    shader.Set("skyColor", glm::mix(DaySky, NightSky, night));
    shader.Set("groundColor", glm::mix(DayGround, NightGround, night));
    if (const std::optional<ViewBox>& sun = _geometry.SunView) {
        const float texel = 1 / static_cast<float>(_shadowMap.Size().x);
        shader.Set("worldToSun", sun->WorldToClip());
        shader.Set("shadowMap", shadowMap.Picture(), 1);
        shader.Set("shadowTexel", texel);
        // Lifted by the filter's reach, a face never shades itself.
        shader.Set("shadowBias", 3.4f * std::max(sun->HalfSize.x, sun->HalfSize.y) * texel + 0.01f);
    }
}

}  // namespace cr
