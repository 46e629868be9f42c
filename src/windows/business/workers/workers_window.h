#pragma once

#include <memory>
#include <unordered_map>

#include "economy/business/business.h"
#include "framework/filters/unit_filter.h"
#include "ui/windows/window.h"

namespace cr {

class Character;
class CharactersGroup;
class ILocationManager;
class IObjectCreator;
class IUnitManager;
class Label;
class WorkersWithBusinessDataView;

// The city's workers at a glance: how many work, how many are free and how many are in hospital, and a row for each
// built business that takes workers, in which the player hands out the free ones. A mark tells when a business has
// room while somebody is free. Dragging the city closes it.
class WorkersWindow : public Window, public IDefaultWindow {
    REFLECTED(WorkersWindow, Window)

public:
    void Initialize() override;

private:
    void OnDispose() override;

    void RefreshRows();
    void Recount();
    void CheckNotification();
    void FollowBusiness(cr::Business& business);

    Handle<WorkersWithBusinessDataView> _workersViewPrefab;
    Handle<SceneObject> _workersViewParrent;
    Handle<Label> _workingText;
    Handle<Label> _cantWorkingText;
    Handle<Label> _unassignedText;
    const CharactersGroup* _workersGroup = nullptr;
    Handle<SceneObject> _notification;
    Handle<SceneObject> _emptyHint;  // shown while no business takes workers

    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Injected<ILocationManager> _locationManager;

    std::unordered_map<ObjectId, Handle<WorkersWithBusinessDataView>> _workersViews;
    std::shared_ptr<UnitFilter<Character>> _workers;
    std::shared_ptr<UnitFilter<Character>> _freeWorkers;
    std::shared_ptr<UnitFilter<cr::Business>> _businesses;
    std::shared_ptr<UnitFilter<Character>> _recoveringWorkers;
};

}  // namespace cr
