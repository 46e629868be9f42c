#pragma once

#include "engine/core/handle.h"
#include "engine/types/type.h"

namespace cr {

class Transform;
class UIGroup;
class UIRoot;

// Owns the current location's UI root and the UI groups: blocks of UI made from the templates of UIConfig, at most
// one of each class at a time.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    // Replaces the root with a fresh copy of the current location's; a new location also loses its groups.
    virtual void OnActivate() = 0;
    // Empty before the first OnActivate. Never keep it across a start of gameplay.
    virtual Handle<UIRoot> Root() const = 0;

    // The group of the class; logs an error and gives null when there is none.
    virtual UIGroup* GetGroup(const Type& type) const = 0;
    // Destroys the group of the class, if there is one.
    virtual void DisposeGroup(const Type& type) = 0;
    // Makes the group of the class under the parent; logs an error and gives null when there is one already.
    virtual UIGroup* CreateUIGroup(const Type& type, Transform& parent) = 0;

    template <class T>
    T* GetGroup() const {
        return static_cast<T*>(GetGroup(T::StaticType()));
    }
    template <class T>
    void DisposeGroup() {
        DisposeGroup(T::StaticType());
    }
    template <class T>
    T* CreateUIGroup(Transform& parent) {
        return static_cast<T*>(CreateUIGroup(T::StaticType(), parent));
    }

    // Destroys every group.
    virtual void ClearAll() = 0;
};

}  // namespace cr
