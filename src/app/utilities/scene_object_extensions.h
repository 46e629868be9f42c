#pragma once

#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace cr {

// Component lookups relative to a component's own object. AddComponent and GetOrAddComponent are the object's own.
struct ComponentExtensions {
    static void SetObjectActive(const Component& component, bool active) { component.GetObject().SetActive(active); }

    template <class T>
    static bool HasComponent(const Component& component) {
        return component.GetComponent<T>() != nullptr;
    }
    // Takes the object's T off at the end of the frame. True when it had one.
    template <class T>
    static bool RemoveComponent(const Component& component) {
        T* found = component.GetComponent<T>();
        if (found) {
            DestroyComponent(found);
        }
        return found != nullptr;
    }
    // The nearest T above the object, not on it; null when no ancestor has one.
    template <class T>
    static bool TryGetComponentInParent(const Component& component, T*& found) {
        SceneObject* parent = component.GetObject().Parent();
        found = parent ? parent->GetComponentInParent<T>() : nullptr;
        return found != nullptr;
    }
};

struct SceneObjectExtensions {
    // Switches the object only when its own flag differs. True when it changed.
    static bool TrySetActive(SceneObject& object, bool active) {
        if (object.IsActiveSelf() == active) {
            return false;
        }
        object.SetActive(active);
        return true;
    }
    // The object and every descendant, switched off ones too.
    static void SetLayerRecursively(SceneObject& object, int layer) {
        object.SetLayer(layer);
        for (SceneObject* child : object.Children()) {
            SetLayerRecursively(*child, layer);
        }
    }
    // The first T on the object or below it, switched off ones too, whose class name in lower case is `name`.
    template <class T>
    static T* GetChildComponentByName(const Component& component, std::string_view name) {
        for (T* found : component.GetComponentsInChildren<T>(Inactive::Include)) {
            if (ToLower(ClassName(typeid(*found))) == name) {
                return found;
            }
        }
        return nullptr;
    }
    // The T of each direct child that has one, in order.
    template <class T>
    static std::vector<T*> GetComponentsInClosestChildren(const Component& component) {
        std::vector<T*> found;
        for (SceneObject* child : component.GetObject().Children()) {
            if (T* typed = child->GetComponent<T>()) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // The nearest T on the object or above it.
    template <class T>
    static bool TryGetComponentInParent(const SceneObject& object, T*& found) {
        found = object.GetComponentInParent<T>();
        return found != nullptr;
    }
};

}  // namespace cr
