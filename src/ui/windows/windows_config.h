#pragma once

#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class UILayerConfig;
class Window;

// The window catalogue: the template of every window type, and the layer that windows open under.
class WindowsConfig : public Asset {
    REFLECTED(WindowsConfig, Asset)

public:
    const UILayerConfig* Layer = nullptr;
    std::vector<Handle<Window>> Windows;

    // The template whose window component is exactly of this type. Throws for a type that the catalogue lacks, and
    // when two templates have one type.
    const Window& GetWindowPrefab(const Type& type) const;
    // The next lookup builds the table again.
    void ForceCleadDictionary() const { _windows.clear(); }

private:
    mutable std::unordered_map<const Type*, Handle<Window>> _windows;
};

}  // namespace cr
