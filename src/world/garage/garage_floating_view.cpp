/*
 * Shows and hides the garage sign through its animator; creation and timing come from
 * EventFloatingViewAbility.
 */
#include "world/garage/garage_floating_view.h"

#include "ui/buttons/anim_view_ui_item.h"

namespace cr {

DESCRIBE(GarageFloatingView) {
    FIELD(animator);
}

DESCRIBE(GarageFloatingViewAbility) {}

void GarageFloatingView::SetActiveView(bool isActive) {
    animator->ChangeActive(isActive);
}

}  // namespace cr
