#include "engine/canvas/drawing/canvas_mesh.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace cr {
namespace {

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

}  // namespace

void CanvasMesh::Add(std::span<const CanvasVertex> polygon, std::span<const HalfPlane> cuts, const Texture* picture,
                     const Texture* mask) {
    _polygon.assign(polygon.begin(), polygon.end());
    for (const HalfPlane& plane : cuts) {
        Cut(plane);
    }
    if (_polygon.size() < 3) {
        return;
    }
    if (_batches.empty() || _batches.back().Picture != picture || _batches.back().Mask != mask) {
        _batches.push_back({picture, mask, _indices.size(), 0});
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
    for (uint32_t corner = first + 2; corner < _vertices.size(); ++corner) {
        _indices.insert(_indices.end(), {first, corner - 1, corner});
    }
    CanvasBatch& batch = _batches.back();
    batch.IndexCount = _indices.size() - batch.FirstIndex;
    batch.ReadsMask =
        batch.ReadsMask || std::ranges::any_of(polygon, [](const CanvasVertex& v) { return v.Mask.w > 0; });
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

void CanvasMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

}  // namespace cr
