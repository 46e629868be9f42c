#include "engine/canvas/drawing/canvas_mesh.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace cr {
namespace {

// How far back a polygon looks for a run to join: far enough for a window's panels, texts and icons to come
// together in a few runs, near enough that building the mesh stays cheap.
constexpr size_t RunsLookedBack = 12;
// A polygon this small may ride along on a run whose shader does more than it needs: a draw call costs the processor
// more than doing a little more for so few pixels.
constexpr float SmallPolygonPixels = 48 * 48;
// An opaque rectangle this large is looked at for what it hides.
constexpr float CoverPixels = 96 * 96;

constexpr CanvasFeatures CoverageFeatures =
    CanvasFeature::Picture | CanvasFeature::Box | CanvasFeature::MaskBox | CanvasFeature::MaskPicture;

CanvasVertex VertexBetween(const CanvasVertex& from, const CanvasVertex& to, float share) {
    const auto between = [&](auto member) { return from.*member + (to.*member - from.*member) * share; };
    return {between(&CanvasVertex::Position),
            between(&CanvasVertex::Uv),
            between(&CanvasVertex::Tint),
            between(&CanvasVertex::Box),
            from.Style,
            between(&CanvasVertex::MaskBox),
            between(&CanvasVertex::Mask)};
}

// Positive when the corners go anticlockwise.
float AreaOfSigned(std::span<const CanvasVertex> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 from = polygon[i].Position;
        const glm::vec2 to = polygon[(i + 1) % polygon.size()].Position;
        twice += from.x * to.y - to.x * from.y;
    }
    return twice / 2;
}

float AreaOf(std::span<const CanvasVertex> polygon) {
    return std::abs(AreaOfSigned(polygon));
}

Rect BoundsOf(std::span<const CanvasVertex> polygon) {
    glm::vec2 min = polygon.front().Position;
    glm::vec2 max = min;
    for (const CanvasVertex& vertex : polygon) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    return Rect::FromMinMax(min, max);
}

// How many rectangles a large one may be cut into before it is drawn whole after all.
constexpr size_t MostPieces = 24;

// The three first corners of a polygon, as weights of the point.
glm::vec3 WeightsAt(std::span<const CanvasVertex> polygon, glm::vec2 point) {
    const glm::vec2 a = polygon[0].Position, b = polygon[1].Position, c = polygon[2].Position;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const float wb = ((point.x - a.x) * (c.y - a.y) - (c.x - a.x) * (point.y - a.y)) / area;
    const float wc = ((b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y)) / area;
    return {1 - wb - wc, wb, wc};
}

// What a polygon's vertices say at a point, where what they say changes evenly across it.
CanvasVertex VertexAt(std::span<const CanvasVertex> polygon, glm::vec2 point) {
    const glm::vec3 weights = WeightsAt(polygon, point);
    const auto at = [&](auto member) {
        return polygon[0].*member * weights.x + polygon[1].*member * weights.y + polygon[2].*member * weights.z;
    };
    return {point,
            at(&CanvasVertex::Uv),
            at(&CanvasVertex::Tint),
            at(&CanvasVertex::Box),
            polygon[0].Style,
            at(&CanvasVertex::MaskBox),
            at(&CanvasVertex::Mask)};
}

// Whether the polygon's corners agree on one even change across it, so that any part of it may be drawn apart.
bool IsAffine(std::span<const CanvasVertex> polygon) {
    const auto near = [](auto one, auto other) {
        return glm::all(glm::lessThanEqual(glm::abs(one - other), 1e-3f * (glm::abs(one) + 1.0f)));
    };
    return std::ranges::all_of(polygon.subspan(3), [&](const CanvasVertex& vertex) {
        const CanvasVertex expected = VertexAt(polygon, vertex.Position);
        return vertex.Style == polygon[0].Style && near(vertex.Uv, expected.Uv) && near(vertex.Tint, expected.Tint) &&
               near(vertex.Box, expected.Box) && near(vertex.MaskBox, expected.MaskBox) &&
               near(vertex.Mask, expected.Mask);
    });
}

// What is left of a rectangle outside a hole: up to four rectangles, the full-width ones below and above it and the
// ones beside it between them.
void SubtractInto(const Rect& from, const Rect& hole, std::vector<Rect>& into) {
    const Rect cut = from.Intersection(hole);
    if (cut.IsEmpty()) {
        into.push_back(from);
        return;
    }
    const glm::vec2 f0 = from.Min(), f1 = from.Max(), c0 = cut.Min(), c1 = cut.Max();
    const auto add = [&](glm::vec2 min, glm::vec2 max) {
        if (min.x < max.x && min.y < max.y) {
            into.push_back(Rect::FromMinMax(min, max));
        }
    };
    add(f0, {f1.x, c0.y});
    add({f0.x, c1.y}, f1);
    add({f0.x, c0.y}, {c0.x, c1.y});
    add({c1.x, c0.y}, {f1.x, c1.y});
}

}  // namespace

void CanvasMesh::Add(std::span<const CanvasVertex> polygon, std::span<const HalfPlane> cuts, const Texture* picture,
                     const Texture* mask, CanvasFeatures features) {
    _polygon.assign(polygon.begin(), polygon.end());
    for (const HalfPlane& plane : cuts) {
        Cut(plane);
    }
    if (_polygon.size() < 3) {
        return;
    }
    const bool opaque = (features & CoverageFeatures) == 0 &&
                        std::ranges::all_of(_polygon, [](const CanvasVertex& vertex) { return vertex.Tint.a >= 1; });
    features = _specialised ? (opaque ? features : features | CanvasFeature::Blend) : AllCanvasFeatures;
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
    Placed placed{BoundsOf(_polygon), first, static_cast<uint32_t>(_polygon.size())};
    const float pixels = AreaOf(_polygon);
    const bool isRectangle = _polygon.size() == 4 && pixels >= placed.Bounds.width * placed.Bounds.height * 0.9999f;
    placed.IsLargeRectangle = isRectangle && pixels >= CoverPixels && IsAffine(_polygon);
    RunFor(placed, pixels, picture, mask, features);
    if ((features & CanvasFeature::Blend) == 0 && isRectangle && pixels >= CoverPixels) {
        _covers.push_back(placed);
    }
}

CanvasMesh::Run& CanvasMesh::RunFor(const Placed& polygon, float pixels, const Texture* picture, const Texture* mask,
                                    CanvasFeatures features) {
    const auto fits = [&](const Run& run) {
        const bool enough = (run.Features & features) == features;
        return run.Picture == picture && run.Mask == mask && enough &&
               (run.Features == features || pixels <= SmallPolygonPixels);
    };
    const size_t lookedBack = _specialised ? RunsLookedBack : 1;
    for (size_t i = _runCount; i > 0 && _runCount - i < lookedBack; --i) {
        Run& run = _runs[i - 1];
        if (fits(run)) {
            run.Polygons.push_back(polygon);
            run.Bounds = Rect::FromMinMax(glm::min(run.Bounds.Min(), polygon.Bounds.Min()),
                                          glm::max(run.Bounds.Max(), polygon.Bounds.Max()));
            return run;
        }
        if (run.Bounds.Overlaps(polygon.Bounds) &&
            std::ranges::any_of(run.Polygons, [&](const Placed& drawn) { return Overlap(drawn, polygon); })) {
            break;
        }
    }
    if (_runCount == _runs.size()) {
        _runs.emplace_back();
    }
    Run& run = _runs[_runCount++];
    run.Picture = picture;
    run.Mask = mask;
    run.Features = features;
    run.Polygons.assign(1, polygon);
    run.Bounds = polygon.Bounds;
    return run;
}

// Two convex polygons share no pixel when a side of one has all of the other on its outer side. Along a shared edge,
// each pixel belongs to one of them alone, so touching is no overlap.
bool CanvasMesh::Overlap(const Placed& one, const Placed& other) const {
    if (!one.Bounds.Overlaps(other.Bounds)) {
        return false;
    }
    const auto separates = [&](const Placed& sides, const Placed& points) {
        const std::span<const CanvasVertex> corners(&_vertices[sides.FirstVertex], sides.VertexCount);
        const std::span<const CanvasVertex> others(&_vertices[points.FirstVertex], points.VertexCount);
        // The winding decides which side is outer.
        const float winding = glm::sign(AreaOfSigned(corners));
        for (size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 from = corners[i].Position;
            const glm::vec2 along = corners[(i + 1) % corners.size()].Position - from;
            const glm::vec2 outward = winding * glm::vec2(along.y, -along.x);
            if (std::ranges::all_of(others, [&](const CanvasVertex& vertex) {
                    return glm::dot(vertex.Position - from, outward) >= 0;
                })) {
                return true;
            }
        }
        return false;
    };
    return !separates(one, other) && !separates(other, one);
}

void CanvasMesh::Cut(const HalfPlane& plane) {
    const auto depth = [&](const CanvasVertex& vertex) {
        return glm::dot(vertex.Position - plane.Point, plane.Inward);
    };
    if (std::ranges::all_of(_polygon, [&](const CanvasVertex& vertex) { return depth(vertex) >= 0; })) {
        return;
    }
    _remainder.clear();
    for (size_t i = 0; i < _polygon.size(); ++i) {
        const CanvasVertex& from = _polygon[i];
        const CanvasVertex& to = _polygon[(i + 1) % _polygon.size()];
        if (depth(from) >= 0) {
            _remainder.push_back(from);
        }
        if (depth(from) * depth(to) < 0) {
            _remainder.push_back(VertexBetween(from, to, depth(from) / (depth(from) - depth(to))));
        }
    }
    _polygon.swap(_remainder);
}

// A pixel on the edge of a rectangle may be left to its neighbour, hence the margin.
bool CanvasMesh::IsHidden(const Placed& polygon) const {
    return std::ranges::any_of(_covers, [&](const Placed& cover) {
        const Rect inside = cover.Bounds.Expanded(-1);
        return cover.FirstVertex > polygon.FirstVertex && inside.Contains(polygon.Bounds.Min()) &&
               inside.Contains(polygon.Bounds.Max());
    });
}

void CanvasMesh::Finish() {
    _indices.clear();
    _batches.clear();
    for (const Run& run : std::span(_runs).first(_runCount)) {
        const size_t firstIndex = _indices.size();
        for (const Placed& polygon : run.Polygons) {
            if (!_specialised) {
                AddIndices(polygon);
            } else if (polygon.IsLargeRectangle) {
                AddUncovered(polygon);
            } else if (!IsHidden(polygon)) {
                AddIndices(polygon);
            }
        }
        if (_indices.size() > firstIndex) {
            _batches.push_back({run.Picture, run.Mask, firstIndex, _indices.size() - firstIndex, run.Features});
        }
    }
}

void CanvasMesh::AddIndices(const Placed& polygon) {
    const uint32_t first = polygon.FirstVertex;
    for (uint32_t corner = first + 2; corner < first + polygon.VertexCount; ++corner) {
        _indices.insert(_indices.end(), {first, corner - 1, corner});
    }
}

// A large rectangle, such as a dim over the whole screen, loses what opaque rectangles drawn after it cover, less a
// pixel along their edges; the rest is drawn in a few rectangles of its own.
void CanvasMesh::AddUncovered(const Placed& rectangle) {
    _pieces.assign(1, rectangle.Bounds);
    for (const Placed& cover : _covers) {
        if (cover.FirstVertex <= rectangle.FirstVertex || !cover.Bounds.Overlaps(rectangle.Bounds)) {
            continue;
        }
        const Rect hole = cover.Bounds.Expanded(-1);
        _cutPieces.clear();
        for (const Rect& piece : _pieces) {
            SubtractInto(piece, hole, _cutPieces);
        }
        _pieces.swap(_cutPieces);
        if (_pieces.size() > MostPieces) {
            break;
        }
    }
    if (_pieces.empty()) {
        return;
    }
    if (_pieces.size() > MostPieces || (_pieces.size() == 1 && _pieces.front() == rectangle.Bounds)) {
        AddIndices(rectangle);
        return;
    }
    // Copied, as the pieces' corners are added to the same vertices.
    std::array<CanvasVertex, 4> corners;
    std::copy_n(_vertices.begin() + rectangle.FirstVertex, corners.size(), corners.begin());
    for (const Rect& piece : _pieces) {
        const auto first = static_cast<uint32_t>(_vertices.size());
        for (const glm::vec2 point :
             {piece.Min(), glm::vec2(piece.Max().x, piece.y), piece.Max(), glm::vec2(piece.x, piece.Max().y)}) {
            _vertices.push_back(VertexAt(corners, point));
        }
        AddIndices({piece, first, 4});
    }
}

void CanvasMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _runCount = 0;
    _covers.clear();
}

}  // namespace cr
