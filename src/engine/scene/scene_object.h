#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/reflection.h"

namespace cr {

class Component;
class Transform;

// Whether a search looks into objects that are switched off.
enum class Inactive { Skip, Include };
// What stays as it is when an object gets another parent.
enum class Keep { Local, World };

// A world pose for a copy. What is left out stays as in the original, relative to the parent.
struct Placement {
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
};

// A node of the scene tree, with ordered children and components. Its parent owns it; everyone else keeps a Handle.
class SceneObject final : public Object {
public:
    // A new, empty and active object. Without a parent it goes into the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "UIRoot/Hud/gear".
    std::string Path() const;
    std::string ToString() const override { return Path(); }
    const std::string& GetTag() const { return _tag; }
    // From 0 to 31, for the masks of cameras and casts.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Switching reaches the components of the whole subtree inside the call.
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);
    // False for a template, which runs no hooks.
    bool IsInScene() const { return _isInScene; }
    bool IsBeingDestroyed() const { return _isDoomed; }

    // The tree. Copy Children() before walking it with code that adds, moves or destroys them.
    Transform& GetTransform() const { return *_transform; }
    SceneObject* Parent() const;
    const std::vector<SceneObject*>& Children() const { return _children; }
    void SetParent(Transform* parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    // Also true for the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    // The nearest descendant with this name. In "a/b", b is any descendant of a.
    SceneObject* Find(std::string_view path) const;
    // Makes it a root that scene loads leave alone.
    void KeepAcrossScenes();

    // Components. A new one runs its hooks inside the call.
    const std::vector<Component*>& Components() const { return _components; }
    Component& AddComponent(const Type& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    // For a component that needs setting up before its hooks run.
    Component& Attach(std::unique_ptr<Component> component);

    // Lookups by class, base class or interface; null or empty when there is none. They start with this object.
    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* typed = dynamic_cast<T*>(component)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !Parent() ? own : Parent()->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            if (_children[i]->IsSearched(inactive)) {
                found = _children[i]->GetComponentInChildren<T>(inactive);
            }
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectBelow(found, inactive);
        return found;
    }

private:
    friend class Component;
    friend class Content;
    friend class SceneGraph;
    friend class SceneTreeReader;

    explicit SceneObject(std::string name);

    bool IsSearched(Inactive inactive) const { return _isActiveSelf || inactive == Inactive::Include; }
    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (Component* component : _components) {
            if (T* typed = dynamic_cast<T*>(component)) {
                found.push_back(typed);
            }
        }
    }
    template <class T>
    void CollectBelow(std::vector<T*>& found, Inactive inactive) const {
        CollectOwn(found);
        for (const SceneObject* child : _children) {
            if (child->IsSearched(inactive)) {
                child->CollectBelow(found, inactive);
            }
        }
    }

    // These change the tree and run no hooks.
    void Link(SceneObject& parent);
    void Unlink();
    Component& Adopt(std::unique_ptr<Component> component);
    std::vector<SceneObject*> Tree();

    void MoveUnder(SceneObject& parent, Keep keep);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    SceneObject* _parent = nullptr;  // for a root, the hidden object that stands for its scene
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    Transform* _transform = nullptr;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isInScene = false;
    bool _isSceneRoot = false;
    bool _isDoomed = false;
};

// Copies a template or a scene object with all below it. References inside the tree point into the copy, its name
// ends in "(Clone)", and its OnInjected, OnCreated and OnEnabled hooks have run when the call returns.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, const Placement& placement = {});

// Takes the object out of its parent's children and disables its subtree now; the end of the frame runs OnDestroyed
// and frees it. Null and a second call are harmless.
void Destroy(SceneObject* object, float afterSeconds = 0);

}  // namespace cr
