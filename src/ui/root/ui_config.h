#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cr {

class UIGroup;
class UILayerConfig;

// What the UI of every location shares.
class UIConfig : public Asset {
    REFLECTED(UIConfig, Asset)

public:
    const UILayerConfig* HighlightsLayer = nullptr;
    std::vector<Handle<UIGroup>> UIGroups;

    // The template of exactly that class. Throws when there is none.
    const UIGroup& GetGroupTemplate(const Type& type) const;
};

}  // namespace cr
