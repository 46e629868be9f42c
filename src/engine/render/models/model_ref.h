#pragma once

#include <memory>
#include <string>

#include "engine/content/json.h"
#include "engine/render/models/mesh.h"

namespace cr {

// A model as a field's value: the path of a file below content/, or its tree written in place (see docs/models.md).
// Copies share one mesh, which is built when it is first asked for.
class ModelRef {
public:
    // Both throw ContentError.
    static ModelRef Named(const std::string& path);
    static ModelRef FromJson(const Json& json);
    // The path; null for a model written in place.
    Json ToJson() const;

    explicit operator bool() const { return _data != nullptr; }
    const Mesh& GetMesh() const;

private:
    struct Data;

    std::shared_ptr<Data> _data;
};

}  // namespace cr
