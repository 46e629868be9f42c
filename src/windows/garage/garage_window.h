#pragma once

#include <memory>
#include <vector>

#include "ui/windows/window.h"

namespace cr {

class Button;
class IInventoryManager;
class IObjectCreator;
class IScoutingMissionsManager;
class RecyclerView;
class ScrollView;
class TransportItem;
class TransportItemUpgradeView;
class TransportItemView;
class TransportOrderGradesTypeConfig;

// The player's cars: a list of them, higher grades first, with the chosen one's panel above to buy its levels, and
// the way to the merge window, marked while three of a kind that are off the road can merge. A car out on a mission
// shows so and cannot be chosen. It lists the cars again on every change that
// the inventory announces, and then chooses the first car that can be chosen.
class GarageWindow : public Window, public IDefaultWindow {
    REFLECTED(GarageWindow, Window)

public:
    void Initialize() override;

private:
    void OnDispose() override;
    void UpdateItems();
    void SetupItem(TransportItemView& view);
    void Select(TransportItemView& view);
    void UpdateMergeButtonNotifier();

    Handle<Button> mergeButton;
    Handle<SceneObject> mergeButtonNotifier;
    Handle<TransportItemView> itemPrefab;
    Handle<RecyclerView> itemsRecyclerView;
    Handle<TransportItemUpgradeView> upgradeView;
    Handle<ScrollView> itemsScrollRect;
    Injected<IObjectCreator> _objectCreator;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingManager;

    const TransportOrderGradesTypeConfig* _transportGradeOrderConfig = nullptr;
    int _selectedIndex = -1;
    std::vector<std::shared_ptr<TransportItem>> _items;
};

}  // namespace cr
