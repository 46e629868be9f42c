/*
 * Makes references to models from JSON, either a path, which is read once and then shared, or a
 * tree written in place. The shapes are kept until the mesh is first asked for, then given up for
 * it.
 */
#include "engine/render/models/model_ref.h"

#include <map>

#include "engine/frame/engine.h"
#include "engine/render/models/mesh_builder.h"
#include "engine/render/models/model_reader.h"

namespace cr {
namespace {

// Each model file is read once a game.
struct ModelFiles : EngineSystem {
    std::map<std::string, ModelRef> ByPath;
};

}  // namespace

struct ModelRef::Data {
    std::string Path;
    std::vector<Shape> Shapes;
    std::optional<Mesh> Built;
};

ModelRef ModelRef::Named(const std::string& path) {
    return FromJson(path);
}

ModelRef ModelRef::FromJson(const Json& json) {
    ModelRef model;
    if (json.IsNull()) {
        return model;
    }
    if (!json.IsString()) {
        model._data = std::make_shared<Data>(Data{.Shapes = ReadModel(json)});
        return model;
    }
    // A map does not move its entries, so this reference holds even if others are added while the
    // file is read.
    ModelRef& known = System<ModelFiles>().ByPath[json.AsString()];
    if (!known) {
        known = FromJson(GameContent().ExpandUse(json));
        known._data->Path = json.AsString();
    }
    return known;
}

Json ModelRef::ToJson() const {
    return _data && !_data->Path.empty() ? Json(_data->Path) : Json();
}

const Mesh& ModelRef::GetMesh() const {
    Require(_data != nullptr, "There is no model");
    if (!_data->Built) {
        // Copies of a reference share the data, so the mesh is built once for all of them. The
        // shapes are not needed after that and are released.
        _data->Built = BuildMesh(std::exchange(_data->Shapes, {}));
    }
    return *_data->Built;
}

}  // namespace cr
