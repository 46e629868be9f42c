#include "windows/heroes/heroes_bottom_button.h"

#include "ui/windows/i_window_manager.h"
#include "windows/heroes/heroes_window.h"

namespace cr {

DESCRIBE(HeroesBottomButton) {}

void HeroesBottomButton::OnClick() {
    _windowManager->Open<HeroesWindow>();
}

}  // namespace cr
