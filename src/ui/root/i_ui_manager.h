#pragma once

#include "ui/root/ui_group.h"
#include "ui/root/ui_root.h"

namespace cr {

// Owns the location's UI root and the UI groups.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    // Replaces the root with a fresh one for the current location.
    virtual void OnActivate() = 0;
    // Empty before the first OnActivate. Do not keep it.
    virtual Handle<UIRoot> Root() const = 0;

    // Groups, by class. Asking for one that is missing, or creating one twice, logs an error and gives null.
    template <class T>
    T* GetGroup() const {
        return static_cast<T*>(GetGroup(T::StaticType()));
    }
    template <class T>
    T* CreateUIGroup(Transform* parent) {
        return static_cast<T*>(CreateUIGroup(T::StaticType(), parent));
    }
    template <class T>
    void DisposeGroup() {
        DisposeGroup(T::StaticType());
    }
    virtual void ClearAll() = 0;

protected:
    virtual UIGroup* GetGroup(const Type& type) const = 0;
    virtual UIGroup* CreateUIGroup(const Type& type, Transform* parent) = 0;
    virtual void DisposeGroup(const Type& type) = 0;
};

}  // namespace cr
