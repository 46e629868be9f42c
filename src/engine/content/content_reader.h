#pragma once

#include <functional>

#include "engine/content/content.h"
#include "engine/types/serialization.h"

namespace cr {

class Component;

// Reads authored data: an unknown field, a missing required one or a reference that leads nowhere is an error.
class ContentReader : public JsonReader {
public:
    // References to scene objects are looked up from `holder`. An asset has none and can only name templates.
    explicit ContentReader(Content& content, SceneObject* holder = nullptr) : _content(content), _holder(holder) {}

    std::unique_ptr<Object> CreateAsset(const Json& json);
    void ReadAsset(const Json& json, Asset& asset);
    using JsonReader::ReadObject;

private:
    Object* ResolveAsset(const Json& json, const ReferenceType& type) override;
    Object* ResolveHandle(const Json& json, const ReferenceType& type) override;
    void OnUnknownField(const Json::Member& member, const Type& type) override;
    void OnAbsentField(const Json& json, const Type& type, const Field& field, void* value) override;
    void OnObjectRead(Object& object, const Json& json) override { _content.ValidateLater(object, json); }

    // The first part that `fit` gives for the objects that the path names, nearest first; null when none fits.
    Object* FirstFitting(const std::string& path, const std::function<Object*(SceneObject&)>& fit) const;

    Content& _content;
    SceneObject* _holder;
};

// Builds the tree of a template in two steps, so that references can point anywhere in it and templates at each other.
class SceneTreeReader {
public:
    // The JSON must live until ReadFields is done.
    std::unique_ptr<SceneObject> CreateTree(const Json& json, std::string_view defaultName);
    void ReadFields(Content& content);

private:
    void ReadKey(const Json::Member& member, SceneObject& object);

    std::vector<std::pair<Component*, const Json*>> _unread;
};

}  // namespace cr
