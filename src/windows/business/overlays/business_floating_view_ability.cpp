/*
 * Creates a business's overlay on first activation, or later when the world camera appears, and
 * then only shows or hides it. OnActivated and the camera callback both go through CreateView,
 * which makes at most one instance at a time; Destroy removes it together with any wait still
 * open.
 */
#include "windows/business/overlays/business_floating_view_ability.h"

#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/graphics/sprite.h"
#include "framework/filters/unit_manager.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "windows/business/overlays/business_floating_canvas.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(BusinessFloatingViewAbility) {
    FIELD(_viewTarget).Optional();
    FIELD(_layer).Required();
    FIELD(_view);
    FIELD(_overrideIcon);
}

void BusinessFloatingViewAbility::OnActivated() {
    Base::OnActivated();
    if (!_viewInstance) {
        // The overlay projects through the world camera, which a location may set up after its businesses.
        if (_unitManager->GetUnit<CameraUnit>()) {
            CreateView();
        } else if (!_cameraWait.IsSubscribed()) {
            _cameraWait = _unitManager->AddInitializedCallback<CameraUnit>(this, [this](CameraUnit&) {
                _cameraWait.Dispose();
                CreateView();
            });
        }
    }
    if (_viewInstance) {
        _viewInstance->SetActiveView(true);
    }
}

void BusinessFloatingViewAbility::OnDeactivated() {
    if (_viewInstance) {
        _viewInstance->SetActiveView(false);
    }
    Base::OnDeactivated();
}

void BusinessFloatingViewAbility::Destroy() {
    // The callback captures this object, so it must not outlive it.
    _cameraWait.Dispose();
    if (_viewInstance) {
        cr::Destroy(&_viewInstance->GetObject());
    }
    Base::Destroy();
}

void BusinessFloatingViewAbility::CreateView() {
    // Without a UI root nothing is made, and the next activation tries again.
    if (_viewInstance || !_uiManager->Root()) {
        return;
    }
    RectTransform& layer = _uiManager->Root()->Layer(_layer);
    _viewInstance = _objectCreator->Instantiate(*_view, &layer.GetTransform());
    _viewInstance->GetComponent<FloatingCanvas>()->Construct(_viewTarget ? _viewTarget.Get() : &Unit().GetTransform(),
                                                             0, 0);
    _viewInstance->Setup(Unit(), _overrideIcon);
    // The camera may arrive after the ability was switched off, so the present state is applied
    // rather than plain true.
    _viewInstance->SetActiveView(IsActive());
}

}  // namespace cr
