#include "ui/root/ui_manager.h"

#include "app/lifecycle/i_object_creator.h"
#include "app/scenes/i_current_location.h"
#include "ui/root/i_ui_root_source.h"
#include "ui/root/ui_root.h"

namespace cr {

void UIManager::OnActivate() {
    if (_currentLocation->IsNewLocation()) {
        ClearAll();
    }
    if (_root) {
        _root->Destroy();
    }
    _root = _objectCreator->InstantiatePersistent(_rootSource->CurrentUIRootPrefab());
}

void UIManager::ClearAll() {
    for (const auto& [type, group] : _groups) {
        if (group) {
            DestroyObjectOf(group.Get());
        }
    }
    _groups.clear();
}

}  // namespace cr
