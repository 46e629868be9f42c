#pragma once

#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class UIGroup;
class UIHighlight;
class UILayerConfig;

// The settings of the UI services: where highlights go and what they look like, and the templates of the UI groups.
class UIConfig : public Asset {
    REFLECTED(UIConfig, Asset)

public:
    const UILayerConfig* HighlightsLayer = nullptr;
    Handle<UIHighlight> HighlightTemplate;
    // One template of each group class.
    std::vector<Handle<UIGroup>> UIGroups;

    // The template whose group is exactly of this class. Throws for a class that the list lacks.
    const UIGroup& GetUIGroupPrefab(const Type& type) const;
    template <class T>
    const T& GetUIGroupPrefab() const {
        return static_cast<const T&>(GetUIGroupPrefab(T::StaticType()));
    }

    void Validate() const override;

private:
    mutable std::unordered_map<const Type*, Handle<UIGroup>> _uiGroups;
};

}  // namespace cr
