/*
 * Turns shapes into one mesh of flat faces. The builder first gathers the plain boxes that can
 * hide faces, then adds the shapes in order, so a box hides faces of shapes both before and after
 * it. Flat kinds give one face and lettering one for each stroke; the rest are solids, a footprint
 * repeated at several heights with sides in between and a cap at either end. All of them end in
 * AddFace, which drops doubled corners, empty faces and buried ones and settles which way a face
 * looks.
 */
#include "engine/render/models/mesh_builder.h"

#include <algorithm>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/render/models/sign_font.h"

namespace cr {
namespace {

using Polygon3 = std::vector<glm::vec3>;
using Footprint = std::vector<glm::vec2>;

// A footprint scaled and shifted at some height; a solid is the skin over a stack of these.
struct LoftRing {
    // Measured from the shape's origin, which lies at the foot of a solid, not in its middle.
    float Height;
    glm::vec2 Scale{1};
    glm::vec2 Offset{0};
};

Footprint RectangleFootprint(glm::vec2 half, float cut) {
    if (cut <= 0) {
        return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    }
    // Each corner gives way to a slanted edge. With half (2, 1) and a cut of 0.25, inner is (1.75,
    // 0.75) and one such edge runs from (1.75, -1) to (2, -0.75). A cut beyond the half size makes
    // points coincide, and AddFace drops the doubles.
    const glm::vec2 inner = glm::max(half - cut, 0.0f);
    return {{-inner.x, -half.y}, {inner.x, -half.y}, {half.x, -inner.y}, {half.x, inner.y},
            {inner.x, half.y},   {-inner.x, half.y}, {-half.x, inner.y}, {-half.x, -inner.y}};
}

Footprint EllipseFootprint(glm::vec2 half, int sides) {
    Footprint points;
    for (int i = 0; i < sides; ++i) {
        // The half step turns flat edges, not corners, to the axes when there are four sides: the
        // angles are 45, 135, 225 and 315 degrees.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        points.push_back(half * glm::vec2(std::sin(angle), std::cos(angle)));
    }
    return points;
}

Footprint FootprintOf(const Shape& shape) {
    const glm::vec2 half = glm::vec2(shape.Size.x, shape.Size.z) / 2.0f;
    switch (shape.Kind) {
        case ShapeKind::Prism:
            return shape.Outline;
        case ShapeKind::Cylinder:
        case ShapeKind::Cone:
        case ShapeKind::Sphere:
        case ShapeKind::Dome:
        case ShapeKind::Disc:
            return EllipseFootprint(half, shape.Sides);
        default:
            // Only rectangular footprints have their upright edges cut by the bevel; a prism or a
            // cylinder gets it round the top alone, in RingsOf.
            return RectangleFootprint(half, shape.Bevel);
    }
}

// Stacks rings by latitude, from pole to pole for a sphere and from the equator up for a dome. A
// dome of 12 sides has 3 bands, at 0, 30, 60 and 90 degrees: heights of 0, 0.5, 0.87 and 1 times
// Size.y, and widths of 1, 0.87, 0.5 and 0. The rings at the poles shrink to a point, so their
// quads end up as triangles in AddFace.
std::vector<LoftRing> RoundRings(const Shape& shape) {
    const bool whole = shape.Kind == ShapeKind::Sphere;
    const int bands = std::max(2, whole ? (shape.Sides + 1) / 2 : shape.Sides / 4);
    std::vector<LoftRing> rings;
    for (int i = 0; i <= bands; ++i) {
        const float part = static_cast<float>(i) / static_cast<float>(bands);
        const float latitude = std::numbers::pi_v<float> * (whole ? part - 0.5f : part / 2);
        const float rise = whole ? (std::sin(latitude) + 1) / 2 : std::sin(latitude);
        rings.push_back({shape.Size.y * rise, glm::vec2(std::cos(latitude))});
    }
    return rings;
}

std::vector<LoftRing> RingsOf(const Shape& shape) {
    const float height = shape.Size.y;
    switch (shape.Kind) {
        case ShapeKind::Wedge:
            // The top is squeezed to a line above the +z edge, so that side stands upright and the
            // slope rises from -z. Taper.x sets the length of the line.
            return {{0}, {height, {shape.Taper.x, 0}, {0, shape.Size.z / 2}}};
        case ShapeKind::Gable:
            // The same line, but over the middle, moved by the lean.
            return {{0}, {height, {shape.Taper.x, 0}, shape.Lean}};
        case ShapeKind::Cone:
            return {{0}, {height, {0, 0}, shape.Lean}};
        case ShapeKind::Sphere:
        case ShapeKind::Dome:
            return RoundRings(shape);
        default:
            break;
    }
    if (shape.Bevel <= 0) {
        return {{0}, {height, shape.Taper, shape.Lean}};
    }
    // Brings the top in by the bevel on each side. For a size of 2 by 4, no taper and a bevel of
    // 0.25, the scale is (1 - 0.5 / 2, 1 - 0.5 / 4) = (0.75, 0.875), a top of 1.5 by 3.5. The
    // floor of zero keeps a large bevel from turning the ring inside out.
    const glm::vec2 inset = glm::max(shape.Taper - 2 * shape.Bevel / glm::vec2(shape.Size.x, shape.Size.z), 0.0f);
    return {{0}, {std::max(height - shape.Bevel, 0.0f), shape.Taper, shape.Lean}, {height, inset, shape.Lean}};
}

Polygon3 RingPoints(const Footprint& footprint, const LoftRing& ring) {
    Polygon3 points;
    for (const glm::vec2& point : footprint) {
        const glm::vec2 placed = point * ring.Scale + ring.Offset;
        points.emplace_back(placed.x, ring.Height, placed.y);
    }
    return points;
}

// The mean of the corners, which must not be empty. AddFace asks for it only once the area has
// shown that there are at least three.
glm::vec3 Centroid(const Polygon3& points) {
    glm::vec3 sum{0};
    for (const glm::vec3& point : points) {
        sum += point;
    }
    return sum / static_cast<float>(points.size());
}

glm::vec3 Placed(const glm::mat4& placement, glm::vec3 point) {
    return placement * glm::vec4(point, 1);
}

class MeshBuilder {
public:
    explicit MeshBuilder(std::span<const Shape> shapes) {
        for (const Shape& shape : shapes) {
            // Only such a box fills its Size exactly, which is what IsBuried tests against. A
            // translucent one would let the missing faces be noticed, and one without a shadow
            // would take away the shadow of what it hides.
            const bool plain = shape.Kind == ShapeKind::Box && shape.Bevel == 0 && shape.Taper == glm::vec2(1) &&
                               shape.Lean == glm::vec2(0);
            if (plain && shape.Look.Color.a == 1 && shape.Look.CastsShadow) {
                // The pointer leads into the caller's shapes, which are read only while the
                // constructor runs.
                _covers.push_back({&shape, glm::inverse(shape.Placement)});
            }
        }
        for (const Shape& shape : shapes) {
            Add(shape);
        }
    }

    // Moves the mesh out, so it can be taken once.
    Mesh Take() { return std::move(_mesh); }

private:
    struct Cover {
        const Shape* Box;
        glm::mat4 ToBox;
    };

    void Add(const Shape& shape) {
        const float halfWidth = shape.Size.x / 2;
        switch (shape.Kind) {
            case ShapeKind::Tile:
            case ShapeKind::Disc:
            case ShapeKind::Halo:
                return AddFlat(shape, RingPoints(FootprintOf(shape), {0}), {0, 1, 0});
            case ShapeKind::Panel:
                return AddFlat(shape,
                               {{-halfWidth, 0, 0},
                                {halfWidth, 0, 0},
                                {halfWidth, shape.Size.y, 0},
                                {-halfWidth, shape.Size.y, 0}},
                               {0, 0, -1});
            case ShapeKind::Lettering:
                return AddLettering(shape);
            default:
                return AddSolid(shape);
        }
    }

    void AddLettering(const Shape& shape) {
        const std::vector<LetterStroke> strokes = LetterSign(shape.Letters);
        float halfWidth = 0;
        for (const LetterStroke& stroke : strokes) {
            halfWidth = std::max({halfWidth, stroke[0].x, stroke[1].x, stroke[2].x, stroke[3].x});
        }
        // Letters keep their full height and are only narrowed to fit. With a half width of 3, a
        // height of 1 and a width of 4, x is scaled by min(1, 4 / 2 / 3) = 0.67. The strokes are
        // taken to be centred on x = 0, as only the right side is measured.
        const glm::vec2 scale(std::min(shape.Size.y, shape.Size.x / 2 / halfWidth), shape.Size.y);
        for (const LetterStroke& stroke : strokes) {
            Polygon3 points;
            for (const glm::vec2& corner : stroke) {
                points.emplace_back(corner * scale, 0);
            }
            AddFlat(shape, points, {0, 0, -1});
        }
    }

    void AddFlat(const Shape& shape, const Polygon3& points, glm::vec3 normal) {
        Finish look = shape.Look;
        // Flat shapes cast no shadow, whatever their look says.
        look.CastsShadow = false;
        look.IsHalo = shape.Kind == ShapeKind::Halo;
        // A point one step behind the face makes AddFace turn it along `normal`, whichever way the
        // corners run.
        AddFace(shape, points, points[0] - normal, look, 0);
    }

    void AddSolid(const Shape& shape) {
        const Footprint footprint = FootprintOf(shape);
        std::vector<Polygon3> rings;
        for (const LoftRing& ring : RingsOf(shape)) {
            rings.push_back(RingPoints(footprint, ring));
        }
        // Every face is turned away from this point, so it must lie behind all of them. In a wedge
        // 2 high and 2 deep it is at height 1 and z = 0.5, where the slope is at 1.5.
        const glm::vec3 inside = (Centroid(rings.front()) + Centroid(rings.back())) / 2.0f;
        for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
            const Polygon3& lower = rings[ring];
            const Polygon3& upper = rings[ring + 1];
            for (size_t i = 0; i < footprint.size(); ++i) {
                const size_t next = (i + 1) % footprint.size();
                // Where the upper ring is a point or a line, some of these four corners coincide
                // and AddFace is left with a triangle or nothing.
                AddFace(shape, {lower[i], lower[next], upper[next], upper[i]}, inside, shape.Look, shape.Shade);
            }
        }
        Finish top = shape.Look;
        top.Color = shape.TopColor.value_or(top.Color);
        // The top is never shaded, as it lies at full height; a top or bottom that has shrunk to a
        // line or a point is left out by AddFace.
        AddFace(shape, rings.back(), inside, top, 0);
        AddFace(shape, rings.front(), inside, shape.Look, shape.Shade);
    }

    // The face is turned away from the point `behind`. One with no area is left out.
    void AddFace(const Shape& shape, Polygon3 local, glm::vec3 behind, const Finish& look, float shade) {
        const auto same = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; };
        // Done before placing, so that `local` and `points` keep matching indices for the
        // brightness below. The polygon is closed, but unique compares only neighbours in the
        // list, so the last corner is checked against the first apart.
        local.erase(std::unique(local.begin(), local.end(), same), local.end());
        if (local.size() > 1 && same(local.front(), local.back())) {
            local.pop_back();
        }
        Polygon3 points;
        for (const glm::vec3& point : local) {
            points.push_back(Placed(shape.Placement, point));
        }
        glm::vec3 area{0};
        for (size_t i = 2; i < points.size(); ++i) {
            // A fan of triangles from the first corner. The sum points along the normal and is
            // twice the area long, so a unit square gives 2 and fewer than three corners give
            // zero.
            area += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
        }
        if (glm::length(area) < 1e-7f) {
            return;
        }
        const glm::vec3 center = Centroid(points);
        // Decided after placing, so a mirrored placement, which reverses the order of the corners,
        // still gets the right normal. The corners are not reordered: only Normal tells the front
        // from the back.
        const bool outward = glm::dot(area, center - Placed(shape.Placement, behind)) > 0;
        const glm::vec3 normal = glm::normalize(outward ? area : -area);
        if (IsBuried(points, normal)) {
            return;
        }
        // The face's corners start at the present end of the list, so this must come before they
        // are added.
        MeshFace face{
            normal, center, 0, static_cast<uint32_t>(_mesh.Corners.size()), static_cast<uint32_t>(points.size()), look};
        for (size_t i = 0; i < points.size(); ++i) {
            face.Radius = std::max(face.Radius, glm::distance(points[i], center));
            // Darkest at the foot, fading to full brightness at the top. With a shade of 0.2 and a
            // height of 2, corners at y = 0, 1 and 2 get 0.8, 0.9 and 1.
            AddCorner({points[i], shade > 0 ? 1 - shade * (1 - local[i].y / shape.Size.y) : 1});
        }
        _mesh.Faces.push_back(face);
        // One above the highest slot in use, counting only faces that were kept.
        _mesh.SlotCount = std::max(_mesh.SlotCount, look.Slot + 1);
    }

    void AddCorner(const MeshCorner& corner) {
        const bool first = _mesh.Corners.empty();
        // The first corner replaces the zeros the mesh starts with, which would otherwise pull the
        // origin into the box.
        _mesh.Min = first ? corner.Position : glm::min(_mesh.Min, corner.Position);
        _mesh.Max = first ? corner.Position : glm::max(_mesh.Max, corner.Position);
        _mesh.Corners.push_back(corner);
    }

    // A face is buried when the air just in front of it lies within a box.
    bool IsBuried(const Polygon3& points, glm::vec3 normal) const {
        // A box's own outer faces move 0.002 out of it and stay, while a face pressed against
        // another box moves into it and goes. The slack of step / 20 still counts corners that lie
        // right on the box's edge.
        constexpr float step = 0.002f;
        return std::ranges::any_of(_covers, [&](const Cover& cover) {
            const glm::vec3 half = cover.Box->Size / 2.0f;
            // A box is convex, so testing the corners covers the whole face. They must all lie in
            // the same box: a face hidden by two boxes together is kept.
            return std::ranges::all_of(points, [&](glm::vec3 point) {
                // Boxes stand on their origin, so half the height is taken off to measure from the
                // middle.
                const glm::vec3 offset = Placed(cover.ToBox, point + normal * step) - glm::vec3(0, half.y, 0);
                return glm::all(glm::lessThan(glm::abs(offset), half + step / 20));
            });
        });
    }

    std::vector<Cover> _covers;
    Mesh _mesh;
};

}  // namespace

Mesh BuildMesh(std::span<const Shape> shapes) {
    return MeshBuilder(shapes).Take();
}

}  // namespace cr
