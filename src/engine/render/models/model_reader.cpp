/*
 * Reads a tree of JSON nodes into a flat list of shapes. Each node takes a context of placement,
 * look, tone and shade from its parent, changes it by its own keys, adds at most one shape, reads
 * its children with the result, and last mirrors all it has added. ModelNode keeps track of the
 * keys that were asked for, so a misspelt or misplaced one is refused at the end of its node.
 */
#include "engine/render/models/model_reader.h"

#include "engine/render/models/sign_font.h"
#include "engine/types/value_types.h"

namespace cr {
namespace {

// The first of these keys found in a node gives its shape. A second one stays unread, so the node
// is refused.
constexpr std::pair<std::string_view, ShapeKind> ShapeKeys[] = {
    {"box", ShapeKind::Box},           {"wedge", ShapeKind::Wedge}, {"gable", ShapeKind::Gable},
    {"cylinder", ShapeKind::Cylinder}, {"cone", ShapeKind::Cone},   {"sphere", ShapeKind::Sphere},
    {"dome", ShapeKind::Dome},         {"prism", ShapeKind::Prism}, {"tile", ShapeKind::Tile},
    {"disc", ShapeKind::Disc},         {"halo", ShapeKind::Halo},   {"panel", ShapeKind::Panel},
    {"text", ShapeKind::Lettering},
};

// What a node takes from its parent.
struct ModelContext {
    Mat4 Placement;
    Finish Look;
    float Tone = 1;
    // Taken from a fresh Shape, so the default is kept in one place.
    float Shade = Shape().Shade;
};

// One node's keys. Whatever nobody has asked for in the end is a mistake in the file.
class ModelNode {
public:
    // Keeps a reference to the JSON's members, so the JSON must outlive the node.
    explicit ModelNode(const Json& json) : _members(json.AsObject()), _isRead(_members.size()) {}

    const Json* Find(std::string_view key) {
        // Marks only the first member of that name, so a repeated key would be refused as unread.
        for (size_t i = 0; i < _members.size(); ++i) {
            if (_members[i].first == key) {
                _isRead[i] = true;
                return &_members[i].second;
            }
        }
        return nullptr;
    }
    template <class T>
    T Get(std::string_view key, T fallback) {
        const Json* json = Find(key);
        return json ? Read<T>(*json) : fallback;
    }
    template <class T>
    static T Read(const Json& json) {
        T value{};
        ValueTypeOf<T>().template Cast<LeafType>().Read(json, &value);
        return value;
    }
    // Must come after everything that may ask for a key, or good keys would be refused.
    void RefuseUnreadKeys() const {
        for (size_t i = 0; i < _members.size(); ++i) {
            if (!_isRead[i]) {
                _members[i].second.Fail("\"" + _members[i].first + "\" means nothing in this part of a model");
            }
        }
    }

private:
    // Must stay declared before `_isRead`, which is sized from it.
    const Json::Members& _members;
    std::vector<bool> _isRead;
};

// The context is a copy, so changes reach the node's children but not its siblings. Placement and
// tone build on the parent's, so a tone of 0.5 within one of 0.5 gives 0.25; the other values
// replace what was handed down.
ModelContext ReadContext(ModelNode& node, ModelContext context) {
    context.Placement *=
        ComposeMatrix(node.Get("at", Vec3(0)), Euler(node.Get("rotate", Vec3(0))), node.Get("scale", Vec3(1)));
    context.Tone *= node.Get("tone", 1.0f);
    context.Shade = node.Get("shade", context.Shade);
    Finish& look = context.Look;
    look.Color = node.Get("color", Color::FromVec4(look.Color)).ToVec4();
    look.Glow = node.Get("glow", Color::FromVec4(look.Glow)).ToVec4();
    look.IsUnlit = node.Get("unlit", look.IsUnlit);
    look.CastsShadow = node.Get("shadow", look.CastsShadow);
    if (const Json* slot = node.Find("material")) {
        // The range is checked before the cast, which would otherwise wrap a large number into a
        // valid slot.
        look.Slot = static_cast<uint8_t>(detail::ReadInteger(*slot, 0, MaxMaterialSlots - 1));
    }
    return context;
}

void ReadPrism(ModelNode& node, const Json& outline, Shape& shape) {
    Vec2 reach{0};
    for (const Json& point : outline.AsArray()) {
        shape.Outline.push_back(ModelNode::Read<Vec2>(point));
        reach = glm::max(reach, glm::abs(shape.Outline.back()));
    }
    if (shape.Outline.size() < 3) {
        outline.Fail("a prism needs at least three corners");
    }
    // Reaches equally far to both sides of the origin, so an outline from x = -1 to x = 3 gets a
    // width of 6.
    shape.Size = {reach.x * 2, node.Get("height", 1.0f), reach.y * 2};
}

void ReadExtent(ModelNode& node, const Json& value, Shape& shape) {
    switch (shape.Kind) {
        case ShapeKind::Prism:
            return ReadPrism(node, value, shape);
        case ShapeKind::Lettering:
            shape.Letters = value.AsString();
            // Without a width the limit is so large that the height alone sets the size of the
            // letters.
            shape.Size = {node.Get("width", std::numeric_limits<float>::max()), node.Get("height", 1.0f), 0};
            if (!SignFontCovers(shape.Letters)) {
                value.Fail("a sign cannot show every character of \"" + shape.Letters + "\"");
            }
            return;
        case ShapeKind::Panel:
            shape.Size = {ModelNode::Read<Vec2>(value), 0};
            return;
        case ShapeKind::Tile:
        case ShapeKind::Disc:
        case ShapeKind::Halo: {
            const auto size = ModelNode::Read<Vec2>(value);
            // A flat shape has no height; the 1 is there to pass the size check in ReadShape.
            shape.Size = {size.x, 1, size.y};
            return;
        }
        default:
            shape.Size = ModelNode::Read<Vec3>(value);
    }
}

Shape ReadShape(ModelNode& node, ShapeKind kind, const Json& extent, const ModelContext& context) {
    const Vec4 tone(Vec3(context.Tone), 1);
    Shape shape{.Kind = kind, .Placement = context.Placement, .Look = context.Look, .Shade = context.Shade};
    // Tone is applied here and not in the context, where children would inherit a darkened colour
    // and darken it again. Alpha is left alone.
    shape.Look.Color *= tone;
    ReadExtent(node, extent, shape);
    // A depth of zero is allowed, since panels and lettering have none.
    if (shape.Size.x <= 0 || shape.Size.y <= 0 || shape.Size.z < 0) {
        extent.Fail("a shape's size must be above zero");
    }
    if (const Json* sides = node.Find("sides")) {
        shape.Sides = static_cast<int>(detail::ReadInteger(*sides, 3, 64));
    }
    shape.Taper = node.Get("taper", shape.Taper);
    shape.Lean = node.Get("lean", shape.Lean);
    shape.Bevel = node.Get("bevel", shape.Bevel);
    if (const Json* top = node.Find("top")) {
        shape.TopColor = ModelNode::Read<Color>(*top).ToVec4() * tone;
    }
    return shape;
}

// Adds mirror images, about the parent's origin, of the shapes from `first` on.
void MirrorShapes(const Json& axes, const Mat4& parent, size_t first, std::vector<Shape>& shapes) {
    for (const char axis : axes.AsString()) {
        if (axis != 'x' && axis != 'z') {
            axes.Fail("a mirror is \"x\", \"z\" or \"xz\"");
        }
        // Goes into the parent's space, flips there and comes back. The parent's and not the
        // node's own, so that the node's "at" is mirrored too.
        const Mat4 flip = glm::scale(parent, axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)) * glm::inverse(parent);
        // The end is fixed before the loop, so images are not mirrored again about the same axis,
        // but the next axis does take them in: "xz" turns one shape into two and then four.
        for (size_t i = first, end = shapes.size(); i < end; ++i) {
            // A copy, as push_back may move the shapes in memory.
            Shape image = shapes[i];
            image.Placement = flip * image.Placement;
            if (image.Kind == ShapeKind::Lettering) {
                image.Placement = glm::scale(image.Placement, {-1, 1, 1});  // it must still read forwards
            }
            shapes.push_back(std::move(image));
        }
    }
}

void ReadNode(const Json& json, const ModelContext& parent, std::vector<Shape>& shapes) {
    ModelNode node(json);
    const ModelContext context = ReadContext(node, parent);
    // Noted before anything is added, so that "mirror" covers the node's own shape and those of
    // all its descendants.
    const size_t first = shapes.size();
    for (const auto& [key, kind] : ShapeKeys) {
        if (const Json* extent = node.Find(key)) {
            shapes.push_back(ReadShape(node, kind, *extent, context));
            break;
        }
    }
    if (const Json* children = node.Find("children")) {
        for (const Json& child : children->AsArray()) {
            ReadNode(child, context, shapes);
        }
    }
    if (const Json* axes = node.Find("mirror")) {
        MirrorShapes(*axes, parent.Placement, first, shapes);
    }
    node.Find("name");  // only there for "with" and "into"
    node.RefuseUnreadKeys();
}

}  // namespace

std::vector<Shape> ReadModel(const Json& tree) {
    std::vector<Shape> shapes;
    ReadNode(tree, {}, shapes);
    return shapes;
}

}  // namespace cr
