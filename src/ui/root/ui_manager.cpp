/*
 * Holds the UI root and a map of live groups, keyed by the address of their Type, so a group is
 * found by its exact class and not by a base. OnActivate replaces the root each time but clears
 * the groups only for a new location. A group can be destroyed without this class, so lookups test
 * the handle as well as the entry.
 */
#include "ui/root/ui_manager.h"

#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "app/scenes/i_current_location.h"
#include "engine/core/log.h"
#include "ui/groups/ui_config.h"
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

UIGroup* UIManager::GetGroup(const Type& type) const {
    const auto found = _groups.find(&type);
    // A group whose object went some other way counts as gone.
    if (found == _groups.end() || !found->second) {
        Log::Write(LogLevel::Error, type.Name() + " doesnt exists");
        return nullptr;
    }
    return found->second.Get();
}

void UIManager::DisposeGroup(const Type& type) {
    const auto found = _groups.find(&type);
    if (found == _groups.end()) {
        return;
    }
    DestroyObjectOf(found->second.Get());
    _groups.erase(found);
}

UIGroup* UIManager::CreateUIGroup(const Type& type, Transform& parent) {
    // A dead entry has to go first, or the check below would refuse to make the group again.
    if (const auto found = _groups.find(&type); found != _groups.end() && !found->second) {
        _groups.erase(found);
    }
    if (_groups.contains(&type)) {
        Log::Write(LogLevel::Error, type.Name() + " already exists");
        return nullptr;
    }
    const UIGroup& prefab = _configProvider->Get<UIConfig>().GetUIGroupPrefab(type);
    UIGroup& group = _objectCreator->Instantiate(prefab, &parent);
    _groups.emplace(&type, group);
    return &group;
}

void UIManager::ClearAll() {
    for (const auto& [type, group] : _groups) {
        // Groups already destroyed are skipped; their entries go with the clear.
        if (group) {
            DestroyObjectOf(group.Get());
        }
    }
    _groups.clear();
}

}  // namespace cr
