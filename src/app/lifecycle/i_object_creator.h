#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cr {

// Makes objects that need services. The engine's Instantiate and Inject do the same and may be called directly.
class IObjectCreator {
public:
    virtual ~IObjectCreator() = default;

    template <class T, class... Arguments>
    std::shared_ptr<T> CreateInjectedInstance(Arguments&&... arguments) const {
        auto instance = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        InjectInstance(instance);
        return instance;
    }
    virtual std::shared_ptr<Object> CreateInjectedInstance(const Type& type) const = 0;
    template <class Pointer>
    void InjectInstance(const Pointer& instance) const {
        Inject(instance);
    }
    virtual void InjectSceneObject(SceneObject& object) const = 0;

    template <class T>
    T& Instantiate(const T& original, Transform* parent = nullptr) const {
        return cr::Instantiate(original, parent);
    }
    // At a world position, with no rotation.
    template <class T>
    T& Instantiate(const T& original, Transform* parent, Vec3 position) const {
        return cr::Instantiate(original, parent, {position, Quat(1, 0, 0, 0)});
    }
    // The copy is a root that scene loads leave alone.
    template <class T>
    T& InstantiatePersistent(const T& original) const {
        T& copy = cr::Instantiate(original);
        copy.GetObject().KeepAcrossScenes();
        return copy;
    }
};

}  // namespace cr
