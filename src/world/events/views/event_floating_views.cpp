#include "world/events/views/event_floating_views.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "ui/buttons/anim_view_ui_item.h"

namespace cr {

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
}

DESCRIBE(PoliceFloatingView) {}

DESCRIBE(CollectableProgressFloatingView) {
    FIELD(_iconImage).Optional();
    FIELD(_fillImage);
    FIELD(_animator);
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
