#include "engine/render/drawing/world_painter.h"

#include <algorithm>
#include <bit>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_access.hpp>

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
flat out vec3 faceNormal;
out vec4 pictureUv;
out vec2 cover;
void main() {
    vec3 normal = normalize(packedNormal.xyz * 2.0 - 1.0);
    faceNormal = normal;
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

// The still picture keeps beside each pixel's colour what it was lit with, which way its face turns and how far it
// lies, so that the shadows of what moves can be laid over it later from the screen alone, without drawing its faces
// again: in one read, as reads cost the processor far more than the sums.
constexpr std::string_view KeptShadowedSource = R"(
in vec3 shaded, sunlit, inSunView;
flat in vec3 faceNormal;
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
layout(location = 0) out vec4 result;
layout(location = 1) out uvec4 kept;
float Sun(float x, float y) { return texture(shadowMap, inSunView + vec3(x, y, 0.0) * shadowTexel); }
vec2 Sides(vec2 v) { return vec2(v.x >= 0.0 ? 1.0 : -1.0, v.y >= 0.0 ? 1.0 : -1.0); }
uint Bytes(vec3 color) {
    uvec3 bytes = uvec3(clamp(color, 0.0, 1.0) * 255.0 + 0.5);
    return bytes.r | (bytes.g << 8) | (bytes.b << 16);
}
void main() {
    float sun = Sun(-0.7, -0.3) + Sun(0.7, 0.3);
    result = vec4(shaded + sunlit * sun * 0.5, 1.0);
    vec3 n = faceNormal / (abs(faceNormal.x) + abs(faceNormal.y) + abs(faceNormal.z));
    vec2 folded = n.y >= 0.0 ? n.xz : (1.0 - abs(n.zx)) * Sides(n.xz);
    kept = uvec4(Bytes(sunlit), Bytes(shaded), packUnorm2x16(folded * 0.5 + 0.5), floatBitsToUint(gl_FragCoord.z));
}
)";

constexpr std::string_view KeptUnshadowedSource = R"(
in vec3 shaded, sunlit;
layout(location = 0) out vec4 result;
layout(location = 1) out uvec4 kept;
void main() {
    result = vec4(shaded + sunlit, 1.0);
    kept = uvec4(0u, 0u, 0u, floatBitsToUint(gl_FragCoord.z));
}
)";

constexpr std::string_view ScreenVertexSource = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0.0, 1.0); }
)";

// How much darker the shadows of what moves make each pixel of the still picture, from what it kept: its place comes
// back from its depth, as the eye is orthographic, and the sun is asked of both maps the way the face was. Most of
// the pixels are in no shadow of what moves, and read only the map of all.
constexpr std::string_view MovingShadeSource = R"(
uniform highp usampler2D keptLight;
uniform sampler2DShadow shadowMap, stillShadowMap;
uniform mat4 clipToSun;
uniform mat3 turnToSun;
uniform vec2 pixelToClip;
uniform float shadowTexel;
out vec4 result;
float Sun(sampler2DShadow map, vec3 at, float x, float y) {
    return texture(map, at + vec3(x, y, 0.0) * shadowTexel);
}
vec2 Sides(vec2 v) { return vec2(v.x >= 0.0 ? 1.0 : -1.0, v.y >= 0.0 ? 1.0 : -1.0); }
vec3 Color(uint bytes) { return vec3(uvec3(bytes, bytes >> 8, bytes >> 16) & 255u) / 255.0; }
void main() {
    uvec4 kept = texelFetch(keptLight, ivec2(gl_FragCoord.xy), 0);
    if (kept.x == 0u) {
        discard;
    }
    vec3 sunlit = Color(kept.x);
    vec3 shaded = Color(kept.y);
    vec2 folded = unpackUnorm2x16(kept.z) * 2.0 - 1.0;
    vec3 normal = vec3(folded.x, 1.0 - abs(folded.x) - abs(folded.y), folded.y);
    normal.xz = normal.y >= 0.0 ? normal.xz : (1.0 - abs(normal.zx)) * Sides(normal.xz);
    vec4 clip = vec4(gl_FragCoord.xy * pixelToClip - 1.0, uintBitsToFloat(kept.w) * 2.0 - 1.0, 1.0);
    vec3 at = (clipToSun * clip).xyz * 0.5 + 0.5 + turnToSun * normalize(normal);
    float all = Sun(shadowMap, at, -0.7, -0.3) + Sun(shadowMap, at, 0.7, 0.3);
    if (all >= 2.0) {
        discard;
    }
    float still = Sun(stillShadowMap, at, -0.7, -0.3) + Sun(stillShadowMap, at, 0.7, 0.3);
    result = vec4(min(shaded + sunlit * still * 0.5, 1.0) - min(shaded + sunlit * all * 0.5, 1.0), 0.0);
}
)";

// For each tile of the still picture: the nearest and farthest of its sunlit pixels, and the farthest of all.
constexpr std::string_view MeasureSource = R"(
uniform highp usampler2D keptLight;
uniform int tileSize;
out uvec4 result;
void main() {
    ivec2 corner = ivec2(gl_FragCoord.xy) * tileSize;
    ivec2 last = textureSize(keptLight, 0) - 1;
    float nearestSunlit = 2.0, farthestSunlit = -1.0, farthest = 0.0;
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            uvec4 kept = texelFetch(keptLight, min(corner + ivec2(x, y), last), 0);
            float depth = kept.w != 0u ? uintBitsToFloat(kept.w) : 1.0;
            if (kept.x != 0u) {
                nearestSunlit = min(nearestSunlit, depth);
                farthestSunlit = max(farthestSunlit, depth);
            }
            farthest = max(farthest, depth);
        }
    }
    result = uvec4(floatBitsToUint(nearestSunlit), floatBitsToUint(farthestSunlit), floatBitsToUint(farthest), 0u);
}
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

// The still picture is measured, and darkened under the shadows of what moves, in squares of so many pixels.
constexpr int TileSize = 4;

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
      _keptShadowedShader(gpu, FaceVertexSource, KeptShadowedSource),
      _keptUnshadowedShader(gpu, FaceVertexSource, KeptUnshadowedSource),
      _movingShadeShader(gpu, ScreenVertexSource, MovingShadeSource),
      _measureShader(gpu, ScreenVertexSource, MeasureSource),
      _shadedQuads(gpu) {
    _geometry.KeepsStill = keepsStill;
}

int WorldPainter::Paint(const DrawList& list, const RenderTarget& target) {
    Prepare(list, target.Size());
    return PaintPrepared(list, target);
}

// The faces of the frame, and where the shadows of what moves may fall on the still picture when that is kept as it
// was measured.
void WorldPainter::Prepare(const DrawList& list, glm::ivec2 targetSize) {
    if (_geometry.KeepsStill && (!_still || _still->Size() != targetSize)) {
        _still.emplace(_gpu, targetSize, TargetKind::Layered);
        _geometry.ForgetStill();
    }
    _geometry.Build(list, _shadowMap.Size().x, targetSize.y);
    _isShadeFound = false;
    if (_geometry.KeepsStill && !_geometry.IsStillNew && _geometry.SunView &&
        !_geometry.MovingCasters.Indices.empty()) {
        FindMovingShade(list, targetSize);
    }
}

int WorldPainter::PaintPrepared(const DrawList& list, const RenderTarget& target) {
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
    DrawOpaque(_faces, _geometry.SunlitIndexCount, _geometry.OpaqueIndexCount, list, ShadowMapInUse(), _shadowedShader,
               _unshadowedShader);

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
                              const RenderTarget& map, const Shader& shadowed, const Shader& unshadowed) {
    const size_t shadowedCount = _geometry.SunView ? sunlit : 0;
    if (shadowedCount > 0) {
        Prepare(shadowed, list, map);
        faces.Draw(0, shadowedCount);
    }
    Prepare(unshadowed, list, map);
    faces.Draw(shadowedCount, count - shadowedCount);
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
        DrawOpaque(_stillFaces, still.SunlitIndexCount, still.Indices.size(), list, _stillShadows, _keptShadowedShader,
                   _keptUnshadowedShader);
        MeasureStillDepths();
    }
    _still->CopyWithDepthTo(target);
    _changed = _geometry.Changed;
    if (_isMovingShadowed) {
        ShadeUnderMovingShadows(list, target);
    }
}

// The tiles of the still picture that a shadow of what moves may reach, as their places in the sun's view tell.
void WorldPainter::FindMovingShade(const DrawList& list, glm::ivec2 targetSize) {
    const ViewBox& sun = *_geometry.SunView;
    const glm::mat4 clipToSun = sun.WorldToClip() * glm::inverse(list.View.WorldToClip());
    _shaded.Reset(targetSize, TileSize);
    // The lift of a face towards the sun, in the sun's depth.
    const float lift = ShadowBias(sun) * glm::length(glm::vec3(glm::row(sun.WorldToClip(), 2)));
    _stillDepths.CoverWhereSeen(_shaded, clipToSun, _geometry.MovingCasterBoxes, lift);
    _isShadeFound = true;
}

// A shadow of what moves only takes away some of the sun that a still face had. Where one may fall, how much it takes
// is worked out from what the still picture kept, and taken off the copy; those tiles are smoothed again with what
// changed.
void WorldPainter::ShadeUnderMovingShadows(const DrawList& list, const RenderTarget& target) {
    if (!_isShadeFound) {
        FindMovingShade(list, target.Size());
    }
    const ViewBox& sun = *_geometry.SunView;
    const glm::mat4 clipToSun = sun.WorldToClip() * glm::inverse(list.View.WorldToClip());
    if (_shaded.IsEmpty()) {
        return;
    }
    const std::vector<ScreenBox>& rectangles = _shaded.Rectangles();
    target.Bind();
    _gpu.Apply({.Blend = BlendMode::Subtract});
    _movingShadeShader.Use();
    _movingShadeShader.Set("keptLight", _still->Layer(), 0);
    _movingShadeShader.Set("shadowMap", _shadowMap.Picture(), 1);
    _movingShadeShader.Set("stillShadowMap", _stillShadows.Picture(), 2);
    _movingShadeShader.Set("clipToSun", clipToSun);
    _movingShadeShader.Set("turnToSun", glm::mat3(sun.WorldToClip()) * (0.5f * ShadowBias(sun)));
    _movingShadeShader.Set("pixelToClip", 2.0f / glm::vec2(target.Size()));
    _movingShadeShader.Set("shadowTexel", 1 / static_cast<float>(_shadowMap.Size().x));
    _shadedQuads.Draw(rectangles);
    _gpu.Apply({});
    _changed.insert(_changed.end(), rectangles.begin(), rectangles.end());
}

// Where the pixels of the still picture lie, by tiles, worked out on the GPU so that little is read back.
void WorldPainter::MeasureStillDepths() {
    const glm::ivec2 tiles = (_still->Size() + TileSize - 1) / TileSize;
    if (!_stillTiles || _stillTiles->Size() != tiles) {
        _stillTiles.emplace(_gpu, tiles, TargetKind::Numbers);
    }
    _stillTiles->Bind();
    _gpu.Apply({});
    _measureShader.Use();
    _measureShader.Set("keptLight", _still->Layer(), 0);
    _measureShader.Set("tileSize", TileSize);
    _shadedQuads.Draw(std::array{ScreenBox{glm::vec2(-1), glm::vec2(1)}});
    const std::vector<glm::uvec4> measured = _stillTiles->ReadNumbers();
    _measured.resize(measured.size());
    for (size_t i = 0; i < measured.size(); ++i) {
        _measured[i] = glm::uintBitsToFloat(glm::uvec3(measured[i]));
    }
    _stillDepths.Measure(_still->Size(), TileSize, _measured);
    _geometry.StillHides = &_stillDepths;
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

// Lifted by the filter's reach, a face never shades itself.
float WorldPainter::ShadowBias(const ViewBox& sun) const {
    return 3.4f * std::max(sun.HalfSize.x, sun.HalfSize.y) / static_cast<float>(_shadowMap.Size().x) + 0.01f;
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
        shader.Set("shadowBias", ShadowBias(*sun));
    }
}

}  // namespace cr
