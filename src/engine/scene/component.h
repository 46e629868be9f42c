#pragma once

#include <string>
#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/scene/scene_object.h"
#include "engine/services/injected.h"
#include "engine/tasks/task.h"

namespace cr {

// One piece of a scene object's data and behaviour. Its object owns it; everyone else keeps a Handle.
class Component : public Object {
    REFLECTED(Component, Object)

public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    std::string ToString() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy: between OnEnabled and OnDisabled.
    bool IsActiveAndEnabled() const { return _isRunning; }
    bool IsBeingDestroyed() const { return _isDoomed || _object->IsBeingDestroyed(); }

    // Shortcuts to the lookups of the object.
    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }

    // Runs the routine's first step now. It stops when the object is switched off, and does not start while it is.
    Task<> StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Once, when the object is first active in a scene: inside Instantiate for an active copy, parent before child.
    virtual void OnCreated() {}
    // Once, before the first update pass in which the component is active and enabled.
    virtual void OnFirstFrame() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // At the end of the frame of Destroy, if OnCreated has run. Handles into the destroyed tree still resolve.
    virtual void OnDestroyed() {}

    // The object or one of its ancestors got another parent; the object's children, their order or their own
    // active flags changed.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class SceneTreeReader;

    // Override these to be called in every frame while active and enabled. The defaults take it off the list.
    virtual void OnFixedStep() { _passes &= ~FixedPass; }
    virtual void OnFrame() { _passes &= ~UpdatePass; }
    virtual void OnLateFrame() { _passes &= ~LatePass; }

    enum Pass : uint8_t { FixedPass = 1, UpdatePass = 2, LatePass = 4 };

    // Runs the hooks that bring the component in line with its own flag and its object's state.
    void Create();
    void Refresh();

    SceneObject* _object = nullptr;
    std::vector<Task<>> _routines;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    uint8_t _passes = FixedPass | UpdatePass | LatePass;
    uint8_t _listedPasses = 0;
};

// Copies the component's whole object (see the other Instantiate) and returns the component's copy.
Component& InstantiateComponent(const Component& original, Transform* parent, const Placement& placement);

template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, Transform* parent = nullptr, const Placement& placement = {}) {
    return static_cast<T&>(InstantiateComponent(original, parent, placement));
}

// Takes one component off its object, which lives on.
void DestroyComponent(Component* component);
// Destroys the component's whole object. Null is ignored.
void DestroyObjectOf(const Component* component, float afterSeconds = 0);

// A call that content wires to an event: { "Target": "window:ShopWindow", "Method": "Close" }. See METHOD.
struct MethodCall {
    RECORD(MethodCall)

    Handle<Component> Target;
    std::string Method;

    void Invoke() const;
};

}  // namespace cr

// Nearly every component reaches for its transform.
#include "engine/scene/transform.h"
