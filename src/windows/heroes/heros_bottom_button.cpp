#include "windows/heroes/heros_bottom_button.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "ui/toasts/i_system_message_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/heroes/heroes_window.h"

namespace cr {

DESCRIBE(HerosBottomButton) {
    FIELD(plate);
    FIELD(inactiveSprite);
    FIELD(lockedMessage).Optional();
}

void HerosBottomButton::OnClick() {
    if (_locked) {
        _systemMessageManager->CreateMessage(lockedMessage.ToString());
        return;
    }
    _windowManager->Open<HeroesWindow>();
}

void HerosBottomButton::OnUpdateActiveCondition(bool isActive) {
    plate->SetOverrideSprite(isActive ? nullptr : inactiveSprite);
    _locked = !isActive;
    // A locked button that has something to say keeps taking taps; the press above only speaks.
    if (_locked && !lockedMessage.IsEmpty()) {
        GetComponent<Button>()->SetInteractable(true);
    }
}

}  // namespace cr
