#pragma once

#include "engine/core/handle.h"

namespace cr {

class UIRoot;

// Owns the current location's UI root and the UI groups.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    // Replaces the root with a fresh copy of the current location's; a new location also loses its groups.
    virtual void OnActivate() = 0;
    // Empty before the first OnActivate. Never keep it across a start of gameplay.
    virtual Handle<UIRoot> Root() const = 0;
    // Destroys every group.
    virtual void ClearAll() = 0;
};

}  // namespace cr
