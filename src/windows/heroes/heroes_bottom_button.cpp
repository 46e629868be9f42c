/*
 * Opens the heroes window on a press and dresses the plate for the active condition: null goes in
 * as the override when active, `inactiveSprite` otherwise.
 */
#include "windows/heroes/heroes_bottom_button.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "ui/windows/i_window_manager.h"
#include "windows/heroes/heroes_window.h"

namespace cr {

DESCRIBE(HeroesBottomButton) {
    FIELD(plate);
    FIELD(inactiveSprite);
}

void HeroesBottomButton::OnClick() {
    _windowManager->Open<HeroesWindow>();
}

void HeroesBottomButton::OnUpdateActiveCondition(bool isActive) {
    plate->SetOverrideSprite(isActive ? nullptr : inactiveSprite);
}

}  // namespace cr
