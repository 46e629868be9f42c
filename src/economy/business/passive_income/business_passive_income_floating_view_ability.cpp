/*
 * Shows a floating passive-income overlay for a business while the ability is active. The first
 * activation that finds a UI root creates the overlay from its template; later ones only switch
 * the same instance on and off, until Destroy removes it.
 */
#include "economy/business/passive_income/business_passive_income_floating_view_ability.h"

#include "app/lifecycle/i_object_creator.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "windows/business/overlays/business_passive_income_floating_canvas.h"

namespace cr {

DESCRIBE(BusinessPassiveIncomeFloatingViewAbility) {
    FIELD(_layer).Required();
    FIELD(_view);
    FIELD(_viewTarget);
}

void BusinessPassiveIncomeFloatingViewAbility::OnActivated() {
    Base::OnActivated();
    // When a condition fails, nothing is created and the next activation tries again.
    if (!_viewInstance && _uiManager->Root() && !Unit().GetObject().IsBeingDestroyed()) {
        RectTransform& layer = _uiManager->Root()->Layer(_layer);
        _viewInstance = _objectCreator->Instantiate(*_view, &layer.GetTransform());
        _viewInstance->GetComponent<FloatingCanvas>()->Construct(_viewTarget.Get(), 0, 0);
        _viewInstance->Setup(Unit(), nullptr);
    }
    if (_viewInstance) {
        _viewInstance->SetActiveView(true);
    }
}

void BusinessPassiveIncomeFloatingViewAbility::OnDeactivated() {
    if (_viewInstance) {
        _viewInstance->SetActiveView(false);
    }
    Base::OnDeactivated();
}

// An overlay lives as long as its business.
void BusinessPassiveIncomeFloatingViewAbility::Destroy() {
    // The overlay's parent is the UI layer, not the business, so it has to be destroyed
    // explicitly. The cr:: prefix is needed because this method's name hides the free function.
    if (_viewInstance) {
        cr::Destroy(&_viewInstance->GetObject());
    }
    Base::Destroy();
}

}  // namespace cr
