#include "engine/render/drawing/frame_geometry.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace cr {
namespace {

constexpr float ShadowCeiling = 18;  // nothing higher is shaded
constexpr float ShadowFloor = -1;    // nor anything lower
// A model that stops for a while, as a walker between two steps or a car at a crossing, does not yet count as standing
// still: each that comes to stand or starts again has the still picture drawn anew.
constexpr int FramesToStandStill = 180;
constexpr glm::u8vec4 QuadUvs[] = {{0, 255, 255, 0}, {255, 255, 255, 0}, {255, 0, 255, 0}, {0, 0, 255, 0}};
constexpr glm::u8vec4 UnlitNormal{128, 255, 128, 255};

glm::u8vec4 ToBytes(glm::vec4 value) {
    return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
}

void AppendFan(std::vector<uint32_t>& indices, size_t first, size_t count) {
    const auto hub = static_cast<uint32_t>(first);
    for (uint32_t i = 2; i < count; ++i) {
        indices.push_back(hub);
        indices.push_back(hub + i - 1);
        indices.push_back(hub + i);
    }
}

glm::vec3 CornerOf(const Mesh& mesh, int corner) {
    return {corner & 1 ? mesh.Max.x : mesh.Min.x, corner & 2 ? mesh.Max.y : mesh.Min.y,
            corner & 4 ? mesh.Max.z : mesh.Min.z};
}

// How far the transform stretches a length at most.
float LargestScale(const glm::mat4& transform) {
    const glm::mat3 turn(transform);
    return std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
}

float DepthOf(const MeshDraw& draw, const ViewBox& view) {
    const glm::vec3 middle = draw.LocalToWorld * glm::vec4((draw.Geometry->Min + draw.Geometry->Max) / 2.0f, 1);
    return glm::dot(middle, view.Forward);
}

// Calls `visit` with each face of the mesh that is within a view and turned to it.
template <class Visitor>
void ForEachSeenFace(const MeshDraw& draw, const glm::mat4& worldToClip, glm::vec3 forward, Visitor visit) {
    const Mesh& mesh = *draw.Geometry;
    const glm::mat4 rows = glm::transpose(worldToClip * draw.LocalToWorld);
    const glm::vec3 middle = (mesh.Min + mesh.Max) / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = glm::dot(glm::abs(glm::vec3(rows[axis])), mesh.Max - middle);
        if (std::abs(glm::dot(rows[axis], glm::vec4(middle, 1))) > 1 + reach) {
            return;
        }
    }
    if (glm::determinant(glm::mat3(draw.LocalToWorld)) == 0) {
        return;
    }
    const glm::vec3 localForward = glm::inverse(glm::mat3(draw.LocalToWorld)) * forward;
    const glm::vec2 clipPerMetre(glm::length(glm::vec3(rows[0])), glm::length(glm::vec3(rows[1])));
    for (const MeshFace& face : mesh.Faces) {
        const glm::vec4 center(face.Center, 1);
        if (glm::dot(face.Normal, localForward) < 0 &&
            std::abs(glm::dot(rows[0], center)) < 1 + face.Radius * clipPerMetre.x &&
            std::abs(glm::dot(rows[1], center)) < 1 + face.Radius * clipPerMetre.y) {
            visit(face);
        }
    }
}

// The sun's view of the air that the eye sees between the ground and the ceiling. Its size changes in steps and it
// moves by whole texels, so that the edges of shadows stand still while the camera pans.
ViewBox FitSunView(const ViewBox& eye, glm::vec3 direction, int mapSize) {
    ViewBox sun;
    sun.Forward = glm::normalize(direction);
    const glm::vec3 across = glm::cross(eye.Up * glm::vec3(1, 0, 1), sun.Forward);
    sun.Right = glm::length(across) > 0.01f ? glm::normalize(across) : eye.Right;
    sun.Up = glm::cross(sun.Forward, sun.Right);
    const glm::mat3 sunToWorld(sun.Right, sun.Up, sun.Forward);

    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 start = eye.Position + eye.Right * (corner & 1 ? eye.HalfSize.x : -eye.HalfSize.x) +
                                eye.Up * (corner & 2 ? eye.HalfSize.y : -eye.HalfSize.y);
        const float height = corner & 4 ? ShadowCeiling : 0;
        const glm::vec3 point = (start + eye.Forward * (height - start.y) / eye.Forward.y) * sunToWorld;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    sun.HalfSize = glm::ceil(glm::vec2(high - low) / 8.0f) * 4.0f + 1.0f;
    const glm::vec2 texel = sun.HalfSize * 2.0f / static_cast<float>(mapSize);
    sun.Position = sunToWorld * glm::vec3(glm::round(glm::vec2(low + high) / 2.0f / texel) * texel, 0);
    sun.Near = low.z - 2 * ShadowCeiling;
    sun.Far = high.z + 2;
    return sun;
}

}  // namespace

void FrameGeometry::Build(const DrawList& list, int shadowMapSize, int targetHeight) {
    _view = list.View;
    _pixel = 2 * _view.HalfSize.y / static_cast<float>(std::max(targetHeight, 1));
    _worldToClip = _view.WorldToClip();
    _night = list.Sun.Night();
    _sunDirection = glm::normalize(list.Sun.Direction);
    ++_frame;
    FindStill(list, shadowMapSize);
    BuildFaces(list);
    BuildCasters(list, shadowMapSize);
}

// Which models have stood still, and whether the still faces must be made anew.
void FrameGeometry::FindStill(const DrawList& list, int shadowMapSize) {
    _hasStillSetChanged = false;
    _isStill.resize(list.Meshes.size());
    for (size_t i = 0; i < list.Meshes.size(); ++i) {
        _isStill[i] = HasStoodStill(list.Meshes[i]);
    }
    for (auto place = _places.begin(); place != _places.end();) {
        if (place->second.LastFrame == _frame) {
            ++place;
            continue;
        }
        _hasStillSetChanged |= place->second.StillFrames >= FramesToStandStill;
        place = _places.erase(place);
    }
    const StillKey key{list.View,       list.Sun.Direction, list.Sun.Color, list.Sun.CastsShadows,
                       list.Background, shadowMapSize};
    IsStillNew = KeepsStill && (_hasStillSetChanged || _stillKey != key);
    if (KeepsStill) {
        _stillKey = key;
    }
}

// The faces of the frame: the still ones when they are made anew, and the runs of the others.
void FrameGeometry::BuildFaces(const DrawList& list) {
    Vertices.clear();
    Indices.clear();
    _sunless.clear();
    _translucent.clear();
    if (IsStillNew) {
        BuildStill(list);
    }
    // The translucent faces of what stands still come first, so that their polygons keep their places.
    Vertices = _stillTranslucentVertices;
    _translucent = _stillTranslucent;
    Changed = _stillTranslucentBoxes;

    // Near to far, so that the depth test spares the pixels hidden behind what is already drawn.
    _order.clear();
    for (size_t i = 0; i < list.Meshes.size(); ++i) {
        if (!KeepsStill || !_isStill[i]) {
            _order.emplace_back(DepthOf(list.Meshes[i], _view), i);
        }
    }
    std::ranges::sort(_order);
    // What the still picture hides wholly is left out, when the still picture is the one that was measured.
    const TileDepths* hiding = KeepsStill && !IsStillNew ? StillHides : nullptr;
    for (const auto& [depth, index] : _order) {
        AddMovingMesh(list.Meshes[index], hiding);
    }
    SunlitIndexCount = Indices.size();
    Indices.insert(Indices.end(), _sunless.begin(), _sunless.end());
    for (const QuadDraw& quad : list.Quads) {
        AddQuad(quad);
    }
    OpaqueIndexCount = Indices.size();
    SortTranslucent();
}

// A model that is drawn every frame, unless the still picture hides it; where the still picture is kept, where it
// lies counts as changed.
void FrameGeometry::AddMovingMesh(const MeshDraw& draw, const TileDepths* hiding) {
    const size_t first = Vertices.size();
    const size_t sunlit = Indices.size();
    const size_t sunless = _sunless.size();
    const size_t translucent = _translucent.size();
    AddMesh(draw);
    if (!KeepsStill || Vertices.size() == first) {
        return;
    }
    const ScreenBox box = BoxOf(first);
    if (hiding && hiding->Hides(box, NearestOf(first))) {
        Vertices.resize(first);
        Indices.resize(sunlit);
        _sunless.resize(sunless);
        _translucent.resize(translucent);
        return;
    }
    Changed.push_back(box);
}

// What the sun sees, apart for what stands still and what moves. The shadows of what stands still are cast anew only
// with its faces.
void FrameGeometry::BuildCasters(const DrawList& list, int shadowMapSize) {
    const bool keepsStillCasters = KeepsStill && !IsStillNew;
    if (!keepsStillCasters) {
        StillCasters.Vertices.clear();
        StillCasters.Indices.clear();
    }
    MovingCasters.Vertices.clear();
    MovingCasters.Indices.clear();
    MovingCasterBoxes.clear();
    SunView.reset();
    const bool looksAtGround = _view.Forward.y < -0.3f;
    if (!list.Sun.CastsShadows || !looksAtGround) {
        return;
    }
    SunView = FitSunView(_view, list.Sun.Direction, shadowMapSize);
    _sunTexel = 2 * std::max(SunView->HalfSize.x, SunView->HalfSize.y) / static_cast<float>(shadowMapSize);
    const glm::mat4 worldToSun = SunView->WorldToClip();
    // The soft edge of a shadow and the lift of the faces that it falls on reach a few texels past the caster.
    const glm::vec2 reach = glm::vec2(6 * 2) / static_cast<float>(shadowMapSize);
    for (size_t i = 0; i < list.Meshes.size(); ++i) {
        const MeshDraw& draw = list.Meshes[i];
        if (!draw.CastsShadows || (_isStill[i] && keepsStillCasters)) {
            continue;
        }
        AddCaster(draw, worldToSun, _isStill[i] ? StillCasters : MovingCasters,
                  KeepsStill && !_isStill[i] ? reach : std::optional<glm::vec2>());
    }
}

// Faces of what stands still, with their polygons in their own lists; the translucent ones are kept apart.
void FrameGeometry::BuildStill(const DrawList& list) {
    _order.clear();
    for (size_t i = 0; i < list.Meshes.size(); ++i) {
        if (_isStill[i]) {
            _order.emplace_back(DepthOf(list.Meshes[i], _view), i);
        }
    }
    std::ranges::sort(_order);
    Still.Models.clear();
    _stillTranslucentBoxes.clear();
    for (const auto& [depth, index] : _order) {
        const MeshDraw& draw = list.Meshes[index];
        const size_t sunlit = Indices.size();
        const size_t sunless = _sunless.size();
        const size_t translucent = _translucent.size();
        AddMesh(draw);
        if (Indices.size() > sunlit || _sunless.size() > sunless) {
            Still.Models.push_back({BoxOf(draw), sunlit, Indices.size() - sunlit, sunless, _sunless.size() - sunless});
        }
        if (_translucent.size() > translucent) {
            ScreenBox box;
            for (size_t polygon = translucent; polygon < _translucent.size(); ++polygon) {
                const TranslucentPolygon& face = _translucent[polygon];
                for (size_t vertex = face.FirstVertex; vertex < face.FirstVertex + face.VertexCount; ++vertex) {
                    box.Add(glm::vec2(_worldToClip * glm::vec4(Vertices[vertex].Position, 1)));
                }
            }
            _stillTranslucentBoxes.push_back(box);
        }
    }
    Still.SunlitIndexCount = Indices.size();
    for (StillModel& model : Still.Models) {
        model.FirstSunless += Still.SunlitIndexCount;
    }
    Indices.insert(Indices.end(), _sunless.begin(), _sunless.end());
    Still.Indices = std::move(Indices);

    _stillTranslucentVertices.clear();
    _stillTranslucent.clear();
    for (TranslucentPolygon polygon : _translucent) {
        const auto first = Vertices.begin() + static_cast<std::ptrdiff_t>(polygon.FirstVertex);
        polygon.FirstVertex = _stillTranslucentVertices.size();
        _stillTranslucentVertices.insert(_stillTranslucentVertices.end(), first,
                                         first + static_cast<std::ptrdiff_t>(polygon.VertexCount));
        _stillTranslucent.push_back(polygon);
    }
    Still.Vertices = std::move(Vertices);
    Vertices.clear();
    Indices.clear();
    _sunless.clear();
    _translucent.clear();
}

ScreenBox FrameGeometry::BoxOf(const MeshDraw& draw) const {
    const glm::mat4 toClip = _worldToClip * draw.LocalToWorld;
    ScreenBox box;
    for (int corner = 0; corner < 8; ++corner) {
        box.Add(glm::vec2(toClip * glm::vec4(CornerOf(*draw.Geometry, corner), 1)));
    }
    // An outline stands out of its face by up to twice its width.
    const bool outlined = draw.OutlineColor.a > 0 && draw.OutlineWidth > 0;
    return outlined ? box.Grown(2 * draw.OutlineWidth / _view.HalfSize) : box;
}

// Where the vertices from the first on lie on the screen.
ScreenBox FrameGeometry::BoxOf(size_t firstVertex) const {
    ScreenBox box;
    for (size_t vertex = firstVertex; vertex < Vertices.size(); ++vertex) {
        box.Add(glm::vec2(_worldToClip * glm::vec4(Vertices[vertex].Position, 1)));
    }
    return box;
}

// How near the eye the nearest of the vertices from the first on lies, from 0 near to 1 far.
float FrameGeometry::NearestOf(size_t firstVertex) const {
    float nearest = 1;
    for (size_t vertex = firstVertex; vertex < Vertices.size(); ++vertex) {
        nearest = std::min(nearest, (_worldToClip * glm::vec4(Vertices[vertex].Position, 1)).z * 0.5f + 0.5f);
    }
    return nearest;
}

// How far across the screen the sun throws the top of a model, to the ground or a metre below it for what lies lower.
glm::vec2 FrameGeometry::ShadowSlide(const MeshDraw& draw) const {
    float top = -std::numeric_limits<float>::max();
    for (int corner = 0; corner < 8; ++corner) {
        top = std::max(top, glm::vec3(draw.LocalToWorld * glm::vec4(CornerOf(*draw.Geometry, corner), 1)).y);
    }
    const glm::vec3 fall = _sunDirection * (std::max(top, ShadowFloor) - ShadowFloor) / -_sunDirection.y;
    return _worldToClip * glm::vec4(fall, 0);
}

// Whether the model or its shadow may be seen; one that is not can stop or start unnoticed.
bool FrameGeometry::IsInSight(const MeshDraw& draw) const {
    ScreenBox reach = BoxOf(draw);
    if (_sunDirection.y < -0.05f) {
        const glm::vec2 slide = ShadowSlide(draw);
        reach.Add(ScreenBox{reach.Min + slide, reach.Max + slide});
    }
    return !reach.Grown(glm::vec2(0.05f)).Seen().IsEmpty();
}

bool FrameGeometry::HasStoodStill(const MeshDraw& draw) {
    if (!draw.Source) {
        return false;
    }
    const Place seen{draw.Geometry, draw.LocalToWorld, draw.Slots, draw.OutlineColor, draw.OutlineWidth, 0, _frame};
    auto [entry, isNew] = _places.try_emplace(draw.Source, seen);
    Place& place = entry->second;
    if (!isNew && place.Geometry == draw.Geometry && place.LocalToWorld == draw.LocalToWorld &&
        place.Slots == draw.Slots && place.OutlineColor == draw.OutlineColor &&
        place.OutlineWidth == draw.OutlineWidth) {
        if (place.StillFrames < FramesToStandStill && ++place.StillFrames == FramesToStandStill) {
            _hasStillSetChanged |= IsInSight(draw);
        }
    } else {
        if (place.StillFrames >= FramesToStandStill) {
            MeshDraw before = draw;
            before.Geometry = place.Geometry;
            before.LocalToWorld = place.LocalToWorld;
            _hasStillSetChanged |= IsInSight(before) || IsInSight(draw);
        }
        place = seen;
    }
    place.LastFrame = _frame;
    return place.StillFrames >= FramesToStandStill;
}

void FrameGeometry::AddMesh(const MeshDraw& draw) {
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(draw.LocalToWorld)));
    const bool outlined = draw.OutlineColor.a > 0 && draw.OutlineWidth > 0;
    const float scale = LargestScale(draw.LocalToWorld);
    ForEachSeenFace(draw, _worldToClip, _view.Forward, [&](const MeshFace& face) {
        // A face seen so nearly edge on that it is narrower than half a pixel covers next to nothing.
        const glm::vec3 normal = glm::normalize(normalToWorld * face.Normal);
        if (!face.Look.IsHalo && 4 * face.Radius * scale * std::abs(glm::dot(normal, _view.Forward)) < _pixel) {
            return;
        }
        AddFace(draw, face, normal);
        if (outlined && face.Look.CastsShadow) {
            AddOutline(draw, face);
        }
    });
}

void FrameGeometry::AddFace(const MeshDraw& draw, const MeshFace& face, glm::vec3 normal) {
    const Finish& look = face.Look;
    const SlotTint& tint = draw.Slots[look.Slot];
    const float glow = look.Glow.a * _night;
    glm::vec4 color = look.Color * tint.Color;
    color = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(look.Glow), glow), color.a * (look.IsHalo ? _night : 1));
    if (color.a < 0.004f) {
        return;
    }
    WorldVertex vertex{};
    vertex.Normal = ToBytes({normal * 0.5f + 0.5f, look.IsUnlit || look.IsHalo ? 1 : glow});
    vertex.Flash = ToBytes({tint.Flash, look.IsHalo ? 1 : 0});
    const size_t first = Vertices.size();
    for (const MeshCorner& corner : draw.Geometry->CornersOf(face)) {
        vertex.Position = draw.LocalToWorld * glm::vec4(corner.Position, 1);
        vertex.Color = ToBytes({glm::vec3(color) * corner.Brightness, color.a});
        if (look.IsHalo) {
            vertex.Uv = QuadUvs[(Vertices.size() - first) % 4];
        }
        Vertices.push_back(vertex);
    }
    const bool isSunlit = !look.IsUnlit && !look.IsHalo && glm::dot(normal, _sunDirection) < 0;
    ClosePolygon(first, look.IsHalo || color.a < 0.996f, nullptr, isSunlit);
}

// The face again, a little larger and a little further away: only what sticks out past the model stays visible.
void FrameGeometry::AddOutline(const MeshDraw& draw, const MeshFace& face) {
    const std::span<const MeshCorner> corners = draw.Geometry->CornersOf(face);
    const auto world = [&](size_t i) {
        return glm::vec3(draw.LocalToWorld * glm::vec4(corners[i % corners.size()].Position, 1));
    };
    const auto onScreen = [&](glm::vec3 offset) {
        const glm::vec3 flat = offset - _view.Forward * glm::dot(offset, _view.Forward);
        return flat / std::max(glm::length(flat), 1e-5f);
    };
    const size_t first = Vertices.size();
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 corner = world(i);
        const glm::vec3 out = onScreen(corner - world(i + 1)) + onScreen(corner - world(i + corners.size() - 1));
        const glm::vec3 position = corner + (out + _view.Forward * 4.0f) * draw.OutlineWidth;
        Vertices.push_back({position, ToBytes(draw.OutlineColor), UnlitNormal, {}, {}});
    }
    ClosePolygon(first, draw.OutlineColor.a < 1, nullptr, false);
}

void FrameGeometry::AddQuad(const QuadDraw& quad) {
    const glm::vec3 offset = quad.Center - _view.Position;
    const float radius = glm::length(quad.HalfRight) + glm::length(quad.HalfUp);
    if (quad.Color.a <= 0 || std::abs(glm::dot(offset, _view.Right)) > _view.HalfSize.x + radius ||
        std::abs(glm::dot(offset, _view.Up)) > _view.HalfSize.y + radius) {
        return;
    }
    const size_t first = Vertices.size();
    for (glm::u8vec4 uv : QuadUvs) {
        if (quad.Picture) {
            std::swap(uv.z, uv.w);
        }
        const glm::vec3 position =
            quad.Center + (uv.x ? quad.HalfRight : -quad.HalfRight) + (uv.y ? -quad.HalfUp : quad.HalfUp);
        Vertices.push_back({position, ToBytes(quad.Color), UnlitNormal, {0, 0, 0, quad.IsAdditive ? 255 : 0}, uv});
    }
    ClosePolygon(first, true, quad.Picture);
    if (KeepsStill) {
        const glm::vec2 center(_worldToClip * glm::vec4(quad.Center, 1));
        Changed.push_back(ScreenBox{center, center}.Grown(radius / _view.HalfSize));
    }
}

void FrameGeometry::AddCaster(const MeshDraw& draw, const glm::mat4& worldToSun, Casters& casters,
                              std::optional<glm::vec2> boxReach) {
    const glm::mat4 localToSun = worldToSun * draw.LocalToWorld;
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(draw.LocalToWorld)));
    const float scale = LargestScale(draw.LocalToWorld);
    ForEachSeenFace(draw, worldToSun, SunView->Forward, [&](const MeshFace& face) {
        if (!face.Look.CastsShadow || face.Look.Color.a * draw.Slots[face.Look.Slot].Color.a < 0.6f) {
            return;
        }
        // A face that the sun sees so nearly edge on that it is narrower than a texel of the map adds no shadow that
        // the soft edges would not hide.
        const glm::vec3 normal = glm::normalize(normalToWorld * face.Normal);
        if (2 * face.Radius * scale * std::abs(glm::dot(normal, SunView->Forward)) < _sunTexel) {
            return;
        }
        AppendFan(casters.Indices, casters.Vertices.size(), face.CornerCount);
        DepthBox box{.Nearest = std::numeric_limits<float>::max()};
        for (const MeshCorner& corner : draw.Geometry->CornersOf(face)) {
            casters.Vertices.emplace_back(draw.LocalToWorld * glm::vec4(corner.Position, 1));
            if (boxReach) {
                const glm::vec3 inSun = localToSun * glm::vec4(corner.Position, 1);
                box.Box.Add(glm::vec2(inSun));
                box.Nearest = std::min(box.Nearest, inSun.z);
            }
        }
        if (boxReach) {
            box.Box = box.Box.Grown(*boxReach);
            MovingCasterBoxes.push_back(box);
        }
    });
}

void FrameGeometry::ClosePolygon(size_t firstVertex, bool translucent, const Texture* picture, bool isSunlit) {
    const size_t count = Vertices.size() - firstVertex;
    if (!translucent) {
        AppendFan(isSunlit ? Indices : _sunless, firstVertex, count);
        return;
    }
    const glm::vec3 middle = (Vertices[firstVertex].Position + Vertices[firstVertex + count / 2].Position) / 2.0f;
    _translucent.push_back({glm::dot(middle, _view.Forward), firstVertex, count, picture});
}

void FrameGeometry::SortTranslucent() {
    std::ranges::sort(_translucent, {},
                      [](const TranslucentPolygon& polygon) { return std::pair(-polygon.Depth, polygon.FirstVertex); });
    TranslucentRuns.clear();
    for (const TranslucentPolygon& polygon : _translucent) {
        // A polygon without a picture does not sample one, so it can join any run.
        if (TranslucentRuns.empty() ||
            (polygon.Picture && TranslucentRuns.back().Picture && polygon.Picture != TranslucentRuns.back().Picture)) {
            TranslucentRuns.push_back({nullptr, Indices.size(), 0});
        }
        AppendFan(Indices, polygon.FirstVertex, polygon.VertexCount);
        Run& run = TranslucentRuns.back();
        run.Picture = polygon.Picture ? polygon.Picture : run.Picture;
        run.IndexCount = Indices.size() - run.FirstIndex;
    }
}

}  // namespace cr
