#pragma once

#include <vector>

#include "economy/business/business.h"
#include "engine/core/disposable.h"

namespace cr {

class BusinessFocusAbility;
class BusinessStateMachine;
class BusinessUpgradeAbility;

// While the camera is focused on an available, unbuilt business, shows the building to be built in place of the
// empty plot.
class BusinessPreviewAbility : public Ability<Business> {
    REFLECTED(BusinessPreviewAbility, Ability<Business>)

public:
    // For scripted steps.
    void ChangeActiveBuildingZone(bool isActive);
    void ShowPreview();
    void HidePreview();

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void UpdatePreview();
    void OnFocusChanged(bool isInFocus);

    std::vector<Handle<SceneObject>> _previewObject;  // templates, one per level
    Handle<SceneObject> _previewParent;
    Handle<SceneObject> _buildingZone;
    Handle<SceneObject> _previewInstance;
    Handle<BusinessFocusAbility> _businessFocusAbility;
    Handle<BusinessStateMachine> _stateMachine;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    CompositeDisposable _disposable;
};

// Shows the roof while something holds the ability on (the camera's zoom, mostly).
class BusinessActivateRoofAbility : public Ability<Business>, public IActiveAbility {
    REFLECTED(BusinessActivateRoofAbility, Ability<Business>)

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Handle<SceneObject> _root;
};

}  // namespace cr
