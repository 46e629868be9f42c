/*
 * Gives the overlays over event units their behaviour: showing and hiding through an animator,
 * filling bars, swapping an icon and answering taps. A tap on an event button first goes to a
 * helper that looks at the view's FloatingCanvas. When the overlay is held, the helper keeps the
 * tap for the camera; otherwise the callback given through Initialize runs. The gang car's button
 * has no callback, so a tap on it does nothing while the overlay is not held.
 */
#include "world/events/views/event_floating_views.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "framework/filters/unit_manager.h"
#include "ui/buttons/anim_view_ui_item.h"
#include "ui/overlays/floating_canvas.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"

namespace cr {
namespace {

// An overlay that is held at the screen's edge, or clear of the HUD, points the way to its target: a tap on it flies
// the camera there, at the zoom it has, and answers true.
bool FlewToHeldTarget(const Component& view) {
    const auto* canvas = view.GetComponent<FloatingCanvas>();
    if (!canvas || !canvas->IsHeld()) {
        return false;
    }
    CameraUnit* camera = Service<IUnitManager>().Get<CameraUnit>();
    // The tap counts as handled even when the camera cannot focus now. Answering false here would
    // let a tap on a held overlay start the unit's own action.
    if (!CameraExtensions::CanFocus(camera)) {
        return true;
    }
    CameraExtensions::Focus(camera, canvas->TargetPosition(), CameraExtensions::GetZoom(camera));
    return true;
}

}  // namespace

DESCRIBE(EventButtonFloatingView) {
    FIELD(_animator);
    FIELD(_button);
}

DESCRIBE(GraffitiFloatingView) {}

DESCRIBE(CollectableAttentionFloatingView) {}

DESCRIBE(EventButtonFloatingViewAbility) {}

DESCRIBE(GangAttackFloatingView) {
    FIELD(_animator);
    FIELD(_healthBar).Optional();
    FIELD(_button).Optional();
}

DESCRIBE(PoliceFloatingView) {}

DESCRIBE(CollectableProgressFloatingView) {
    FIELD(_iconImage).Optional();
    FIELD(_fillImage);
    FIELD(_animator);
}

void EventButtonFloatingView::OnCreated() {
    _button->Clicked.AddListener(this, [this] {
        // The held check has to come first, because it decides who gets the tap. The callback
        // stays empty until Initialize has run, and calling an empty std::function throws.
        if (!FlewToHeldTarget(*this) && _clickCallback) {
            _clickCallback();
        }
    });
}

void GangAttackFloatingView::OnCreated() {
    if (_button) {
        _button->Clicked.AddListener(this, [this] { FlewToHeldTarget(*this); });
    }
}

void EventButtonFloatingView::SetActiveView(bool isActive) {
    _animator->ChangeActive(isActive);
}

void GangAttackFloatingView::SetActiveView(bool isActive) {
    _animator->ChangeActive(isActive);
}

void GangAttackFloatingView::SetBarValue(float value) {
    if (_healthBar) {
        _healthBar->SetFillAmount(value);
    }
}

void CollectableProgressFloatingView::SetActiveView(bool isActive) {
    _animator->ChangeActive(isActive);
}

void CollectableProgressFloatingView::SetFill(float value) {
    _fillImage->SetFillAmount(value);
}

void CollectableProgressFloatingView::SetIcon(const Sprite* icon) {
    if (_iconImage && icon) {
        _iconImage->SetOverrideSprite(icon);
    }
}

}  // namespace cr
