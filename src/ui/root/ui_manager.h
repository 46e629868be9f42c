#pragma once

#include <unordered_map>

#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_group.h"

namespace cr {

class ICurrentLocation;
class IConfigProvider;
class IObjectCreator;
class IUIRootSource;

// The engine's pointer system is the one event system of the UI, so the manager keeps none of its own.
class UIManager : public Object, public IUIManager {
public:
    using IUIManager::CreateUIGroup;
    using IUIManager::DisposeGroup;
    using IUIManager::GetGroup;

    void OnActivate() override;
    Handle<UIRoot> Root() const override { return _root; }
    UIGroup* GetGroup(const Type& type) const override;
    void DisposeGroup(const Type& type) override;
    UIGroup* CreateUIGroup(const Type& type, Transform& parent) override;
    void ClearAll() override;

private:
    std::unordered_map<const Type*, Handle<UIGroup>> _groups;
    Handle<UIRoot> _root;
    Injected<IConfigProvider> _configProvider;
    Injected<IObjectCreator> _objectCreator;
    Injected<ICurrentLocation> _currentLocation;
    Injected<IUIRootSource> _rootSource;
};

}  // namespace cr
