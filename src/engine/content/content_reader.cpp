/*
 * Turns expanded JSON into objects. SceneTreeReader works in two passes: CreateTree builds the
 * scene objects and their components and queues the JSON of each component, then ReadFields fills
 * the components in through a ContentReader that has the component's object as its holder. The
 * split lets a reference in one tree point to an object that is created later or in another tree.
 * ContentReader finds assets by name in the Content, and scene objects by a search that starts at
 * the holder and widens towards the root.
 */
#include "engine/content/content_reader.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace cr {
namespace {

// The object and all below it, nearest first.
void AppendNearestFirst(SceneObject& top, std::vector<SceneObject*>& objects, const SceneObject* skipped = nullptr) {
    // The list is its own queue: the walk starts at the entry added here, so entries from before
    // are not walked again. It goes by index because push_back can move the storage.
    size_t next = objects.size();
    for (objects.push_back(&top); next < objects.size(); ++next) {
        for (SceneObject* child : objects[next]->Children()) {
            if (child != skipped) {
                objects.push_back(child);
            }
        }
    }
}

// The object itself or its first component that fits the field, and is of the named class if there is a name.
Object* FittingPart(SceneObject& object, const ReferenceType& type, std::string_view className = {}) {
    // Without a class name the object itself comes before its components. With one, only
    // components are looked at, in their order on the object.
    if (className.empty() && type.Fits(object)) {
        return &object;
    }
    const auto& classes = Type::Named(className);
    for (Component* component : object.Components()) {
        const auto isOfClass = [&](const Type* named) { return component->GetType().DerivesFrom(*named); };
        if (type.Fits(*component) && (className.empty() || std::ranges::any_of(classes, isOfClass))) {
            return component;
        }
    }
    return nullptr;
}

template <class T>
T ReadLeaf(const Json& json) {
    T value{};
    detail::FromJson(json, value);
    return value;
}

}  // namespace

std::unique_ptr<Object> ContentReader::CreateAsset(const Json& json) {
    return CreateObject(json, ValueTypeOf<const Asset*>().Cast<ReferenceType>());
}

void ContentReader::ReadAsset(const Json& json, Asset& asset) {
    // An asset whose ReadJson gives true has read the JSON itself. ReadObject is skipped then, so
    // the hook that queues the validation has to be called here.
    if (asset.ReadJson(json)) {
        OnObjectRead(asset, json);
    } else {
        ReadObject(json, asset);
    }
}

Object* ContentReader::ResolveAsset(const Json& json, const ReferenceType& type) {
    if (json.IsObject()) {
        // An object in place of a name is an asset written where it is used. It is registered
        // under its place in the JSON, with no file, before its fields are read.
        Asset& asset = _content.AddAsset(json.Place(), {}, CreateObject(json, type));
        ReadAsset(json, asset);
        return &asset;
    }
    const std::string& name = json.AsString();
    try {
        if (Asset* asset = _content.FindAsset(name, [&](const Asset& candidate) { return type.Fits(candidate); })) {
            return asset;
        }
        Content::FailToFind(name, type.Target());
    } catch (const ContentError& error) {
        // Raised again on the JSON value, so that the error tells where the name was written.
        json.Fail(error.what());
    }
}

Object* ContentReader::ResolveHandle(const Json& json, const ReferenceType& type) {
    const std::string& text = json.AsString();
    // Splits at the first colon: "door:Lock" gives the path "door" and the class "Lock", and
    // "door" gives an empty class. ":Lock" gives an empty path, which matches each object that the
    // search visits.
    const size_t colon = std::min(text.find(':'), text.size());
    const std::string className = text.substr(std::min(colon + 1, text.size()));
    if (Object* part = FirstFitting(text.substr(0, colon),
                                    [&](SceneObject& candidate) { return FittingPart(candidate, type, className); })) {
        return part;
    }
    json.Fail(Format("expected a {0} at \"{1}\"", ClassName(type.Target()), text));
}

// Nearest first: the holder and all below it, then its parent and all below that, and so on up. The search stops at
// the first fit, since a scene has thousands of objects and most references name a near one.
Object* ContentReader::FirstFitting(const std::string& path, const std::function<Object*(SceneObject&)>& fit) const {
    if (path.starts_with('@')) {
        // The rest of the text is the template's name as a whole, slashes included, and only the
        // top of its tree is tried. This form needs no holder.
        return _content.HasTemplate(path.substr(1)) ? fit(_content.Template(path.substr(1))) : nullptr;
    }
    if (path.starts_with('.')) {
        // A path with a leading dot is walked step by step from the holder, with no search.
        // "../door" is the parent's "door". Once a step finds nothing, the object stays null to
        // the end.
        SceneObject* object = _holder;
        for (const std::string& step : SplitText(path, '/')) {
            object = !object || step == "." ? object : step == ".." ? object->Parent() : object->Find(step);
        }
        return object ? fit(*object) : nullptr;
    }
    const size_t slash = path.find('/');
    const std::string_view name = std::string_view(path).substr(0, slash);
    const auto tryOne = [&](SceneObject& object) -> Object* {
        if (path.empty()) {
            return fit(object);
        }
        if (object.Name() != name) {
            return nullptr;
        }
        // For "gate/door" the search looks for a "gate" and then for "door" from there. A gate
        // without a fitting door gives null, so the search goes on to the next gate.
        SceneObject* target = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
        return target ? fit(*target) : nullptr;
    };
    std::vector<SceneObject*> queue;
    // After each round the finished top becomes `searched` and its parent the new top. The child
    // test below then leaves out the part that has been looked through already. Without a holder
    // the loop does not run.
    for (SceneObject *top = _holder, *searched = nullptr; top; searched = std::exchange(top, top->Parent())) {
        queue.assign(1, top);
        for (size_t next = 0; next < queue.size(); ++next) {
            if (Object* part = tryOne(*queue[next])) {
                return part;
            }
            for (SceneObject* child : queue[next]->Children()) {
                if (child != searched) {
                    queue.push_back(child);
                }
            }
        }
    }
    return nullptr;
}

void ContentReader::OnUnknownField(const Json::Member& member, const Type& type) {
    std::vector<std::string> names;
    for (const Field& field : type.Fields()) {
        names.push_back(field.Name);
    }
    member.second.Fail(
        Format("{0} has no field \"{1}\"; expected one of {2}", type.Name(), member.first, JoinText(names, ", ")));
}

void ContentReader::OnAbsentField(const Json& json, const Type& type, const Field& field, void* value) {
    // A handle that the author left out binds itself by name: a field "door" takes the nearest
    // object below the holder called "Door", if that has a fitting part. The holder itself is
    // skipped. This comes before the check for required fields, so a match satisfies it.
    if (_holder && field.Value->GetKind() == ValueType::Kind::Handle) {
        const auto& reference = field.Value->Cast<ReferenceType>();
        std::vector<SceneObject*> objects;
        AppendNearestFirst(*_holder, objects);
        for (SceneObject* object : std::span(objects).subspan(1)) {
            Object* part = EqualsIgnoringCase(object->Name(), field.Name) ? FittingPart(*object, reference) : nullptr;
            if (part) {
                return reference.Set(value, part);
            }
        }
    }
    if (field.IsRequired) {
        json.Fail(Format("{0} needs \"{1}\"", type.Name(), field.Name));
    }
}

std::unique_ptr<SceneObject> SceneTreeReader::CreateTree(const Json& json, std::string_view defaultName) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::string(defaultName)));
    for (const Json::Member& member : json.AsObject()) {
        // A key with null counts as not written, so it creates no component and leaves the default
        // in place.
        if (!member.second.IsNull()) {
            ReadKey(member, *object);
        }
    }
    return object;
}

void SceneTreeReader::ReadKey(const Json::Member& member, SceneObject& object) {
    const auto& [key, value] = member;
    if (key == "name") {
        object._name = value.AsString();
    } else if (key == "active") {
        object._isActiveSelf = value.AsBool();
    } else if (key == "tag") {
        object._tag = value.AsString();
    } else if (key == "layer") {
        object._layer = static_cast<int>(detail::ReadInteger(value, 0, 31));
    } else if (key == "position") {
        object._transform->SetLocalPosition(ReadLeaf<Vec3>(value));
    } else if (key == "rotation") {
        object._transform->SetLocalRotation(ReadLeaf<Quat>(value));
    } else if (key == "scale") {
        object._transform->SetLocalScale(ReadLeaf<Vec3>(value));
    } else if (key == "children") {
        for (const Json& child : value.AsArray()) {
            CreateTree(child, "object").release()->Link(object);
        }
    } else if (key != "slot") {
        // "slot" is a mark for the expander and has no effect here. Other keys name a component
        // class, up to a '#': "Light#2" creates a Light. Transform is refused because the object
        // already has one.
        const auto& types = Type::Named(std::string_view(key).substr(0, key.find('#')));
        const auto type = std::ranges::find_if(types, [](const Type* candidate) {
            return candidate->CanCreate() && candidate->DerivesFrom(Component::StaticType()) &&
                   candidate != &Transform::StaticType();
        });
        if (type == types.end()) {
            // A misspelt argument of a used file is not taken out by the expander and arrives here
            // as an ordinary key, hence the mention of parameters.
            value.Fail(Format("expected a class of component or a parameter of the used file, not \"{0}\"", key));
        }
        value.AsObject();
        // Both pointers are borrowed: the tree, like the JSON, must stay alive until ReadFields.
        _unread.emplace_back(&object.AddComponent(**type), &value);
    }
}

void SceneTreeReader::ReadFields(Content& content) {
    for (const auto& [component, json] : _unread) {
        ContentReader(content, &component->GetObject()).ReadObject(*json, *component);
    }
}

}  // namespace cr
