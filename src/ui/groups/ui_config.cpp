/*
 * Finds the template of a UI group by its exact class, through a map filled from the list at the
 * first lookup. Validate requires that no class is listed twice, since the map would keep only the
 * first of the two.
 */
#include "ui/groups/ui_config.h"

#include <stdexcept>
#include <unordered_set>

#include "engine/core/format.h"
#include "ui/highlights/ui_highlight.h"
#include "ui/root/ui_group.h"
#include "ui/root/ui_layer_config.h"

namespace cr {

DESCRIBE(UIConfig) {
    FIELD(HighlightsLayer).Required();
    FIELD(HighlightTemplate);
    FIELD(UIGroups);
}

void UIConfig::Validate() const {
    std::unordered_set<const Type*> types;
    for (const Handle<UIGroup>& group : UIGroups) {
        Require(types.insert(&group->GetType()).second,
                Format("{0} lists two templates of {1}", ToString(), group->GetType().Name()));
    }
}

const UIGroup& UIConfig::GetUIGroupPrefab(const Type& type) const {
    // Once the map holds an entry it is not filled again, so later changes to the list go unseen.
    if (_uiGroups.empty()) {
        for (const Handle<UIGroup>& group : UIGroups) {
            _uiGroups.emplace(&group->GetType(), group);
        }
    }
    const auto found = _uiGroups.find(&type);
    if (found == _uiGroups.end()) {
        throw std::out_of_range(Format("{0} has no template of the group {1}", ToString(), type.Name()));
    }
    return *found->second;
}

}  // namespace cr
