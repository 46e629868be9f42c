/*
 * Focuses the first garage that has a focus ability and ignores the rest; without one the click
 * does nothing. It does not wait for Focus to end.
 */
#include "windows/garage/garage_bottom_button.h"

#include "framework/filters/unit_manager.h"
#include "world/garage/garage_focus_ability.h"
#include "world/garage/garage_parking.h"

namespace cr {

DESCRIBE(GarageBottomButton) {}

void GarageBottomButton::OnClick() {
    for (GarageParkingAbility& parking : _unitManager->GetUnits<GarageParkingAbility>()) {
        if (auto* focus = parking.GetAbility<GarageFocusAbility>()) {
            static_cast<void>(focus->Focus());
            return;
        }
    }
}

}  // namespace cr
