/*
 * Swaps a business's building zone for a preview of the building, and separately switches a roof
 * object along with its own ability. UpdatePreview keeps one instance that matches the business
 * level, while OnFocusChanged decides whether that instance or the zone is visible. The focus and
 * level listeners live from activation to deactivation, through _disposable.
 */
#include "economy/business/representation/business_preview_ability.h"

#include <algorithm>

#include "app/utilities/scene_object_extensions.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/scene/transform.h"

namespace cr {

DESCRIBE(BusinessPreviewAbility) {
    FIELD(_previewObject).Named("previewObject");
    FIELD(_previewParent).Named("previewParent");
    FIELD(_buildingZone).Named("buildingZone");
}

DESCRIBE(BusinessActivateRoofAbility) {
    FIELD(_root).Named("root");
}

void BusinessPreviewAbility::ChangeActiveBuildingZone(bool isActive) {
    // Leaves the preview as it is; the next ShowPreview or HidePreview sets the zone again.
    SceneObjectExtensions::TrySetActive(*_buildingZone, isActive);
}

void BusinessPreviewAbility::ShowPreview() {
    if (_previewInstance) {
        SceneObjectExtensions::TrySetActive(*_previewInstance, true);
    }
    SceneObjectExtensions::TrySetActive(*_buildingZone, false);
}

void BusinessPreviewAbility::HidePreview() {
    if (_previewInstance) {
        SceneObjectExtensions::TrySetActive(*_previewInstance, false);
    }
    SceneObjectExtensions::TrySetActive(*_buildingZone, true);
}

void BusinessPreviewAbility::Initialize() {
    Base::Initialize();
    _stateMachine = GetAbility<BusinessStateMachine>();
    _businessFocusAbility = GetAbility<BusinessFocusAbility>();
    _businessUpgradeAbility = GetAbility<BusinessUpgradeAbility>();
    // Needs the upgrade ability fetched above, because the level selects the template.
    UpdatePreview();
}

void BusinessPreviewAbility::UpdatePreview() {
    bool wasShown = false;
    if (_previewInstance) {
        // Visibility is carried over to the replacement, so a level change does not hide a preview
        // that is on show. The first instance starts hidden.
        wasShown = _previewInstance->IsActiveSelf();
        cr::Destroy(_previewInstance.Get());
        _previewInstance = {};
    }
    // With three templates, level 0 gives index 0 and level 5 gives 2. An empty list gives -1, and
    // _previewInstance stays empty, which ShowPreview and HidePreview allow for. The size is cast
    // before the subtraction, as an unsigned 0 - 1 would wrap around.
    const int index = std::min(static_cast<int>(_previewObject.size()) - 1, _businessUpgradeAbility->Level());
    if (index < 0) {
        return;
    }
    SceneObject& preview = Instantiate(*_previewObject[index], &_previewParent->GetTransform());
    preview.SetActive(wasShown);
    _previewInstance = &preview;
}

void BusinessPreviewAbility::OnActivated() {
    Base::OnActivated();
    _businessUpgradeAbility->OnLevelChanged.AddListener(this, &BusinessPreviewAbility::UpdatePreview)
        .AddTo(_disposable);
    // Without a focus ability, the preview is shown only by direct calls to ShowPreview.
    if (_businessFocusAbility) {
        _businessFocusAbility->ChangeFocusAction.AddListener(this, &BusinessPreviewAbility::OnFocusChanged)
            .AddTo(_disposable);
    }
}

void BusinessPreviewAbility::OnFocusChanged(bool isInFocus) {
    const StateAbility<Business>* state = _stateMachine->CurrentState();
    // The preview is for level 0 alone: from level 1 on, gaining focus takes the HidePreview
    // branch, just as losing it does.
    const bool show = isInFocus && state && state->Is<BusinessActiveState>() && _businessUpgradeAbility->Level() == 0;
    if (show) {
        ShowPreview();
    } else {
        HidePreview();
    }
}

void BusinessPreviewAbility::OnDeactivated() {
    // Listeners go first, then the zone is put back, so no focus change can bring the preview up
    // while the ability is off.
    _disposable.Dispose();
    HidePreview();
    Base::OnDeactivated();
}

void BusinessActivateRoofAbility::OnActivated() {
    Base::OnActivated();
    SceneObjectExtensions::TrySetActive(*_root, true);
}

void BusinessActivateRoofAbility::OnDeactivated() {
    SceneObjectExtensions::TrySetActive(*_root, false);
    Base::OnDeactivated();
}

}  // namespace cr
