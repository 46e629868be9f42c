#include "world/events/views/event_floating_views.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "ui/buttons/anim_view_ui_item.h"

namespace cr {

DESCRIBE(EventButtonFloatingView) {
    FIELD(_animator);
    FIELD(_button);
}

DESCRIBE(EventButtonFloatingViewAbility) {}

DESCRIBE(EventBarFloatingView) {
    FIELD(_animator);
    FIELD(_fillImage);
    FIELD(_iconImage).Optional();
}

void EventButtonFloatingView::OnCreated() {
    _button->Clicked.AddListener(this, [this] {
        if (_clickCallback) {
            _clickCallback();
        }
    });
}

void EventButtonFloatingView::SetActiveView(bool isActive) {
    _animator->ChangeActive(isActive);
}

void EventBarFloatingView::SetActiveView(bool isActive) {
    _animator->ChangeActive(isActive);
}

void EventBarFloatingView::SetBarValue(float value) {
    _fillImage->SetFillAmount(value);
}

void EventBarFloatingView::SetIcon(const Sprite* icon) {
    if (_iconImage && icon) {
        _iconImage->SetOverrideSprite(icon);
    }
}

}  // namespace cr
