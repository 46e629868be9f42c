#include "windows/heroes/heros_bottom_button.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "ui/windows/i_window_manager.h"
#include "windows/heroes/heroes_window.h"

namespace cr {

DESCRIBE(HerosBottomButton) {
    FIELD(plate);
    FIELD(inactiveSprite);
}

void HerosBottomButton::OnClick() {
    _windowManager->Open<HeroesWindow>();
}

void HerosBottomButton::OnUpdateActiveCondition(bool isActive) {
    plate->SetOverrideSprite(isActive ? nullptr : inactiveSprite);
}

}  // namespace cr
