#pragma once

#include <typeindex>
#include <unordered_map>

#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_group.h"

namespace cr {

class ICurrentLocation;
class IObjectCreator;
class IUIRootSource;

// The engine's pointer system is the one event system of the UI, so the manager keeps none of its own.
class UIManager : public Object, public IUIManager {
public:
    void OnActivate() override;
    Handle<UIRoot> Root() const override { return _root; }
    void ClearAll() override;

private:
    std::unordered_map<std::type_index, Handle<UIGroup>> _groups;
    Handle<UIRoot> _root;
    Injected<IObjectCreator> _objectCreator;
    Injected<ICurrentLocation> _currentLocation;
    Injected<IUIRootSource> _rootSource;
};

}  // namespace cr
