/*
 * Passes the look of one reward icon on to its image, glow, label and star trail. The setters are
 * independent and can be called in any order; those for parts that may be absent then do nothing.
 */
#include "ui/effects/reward_anim_point.h"

#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/render/particle_system.h"

namespace cr {

DESCRIBE(RewardAnimPoint) {
    FIELD(ValueText);
    FIELD(_icon);
    FIELD(_glow).Optional();
    FIELD(_trainStars).Optional();
}

void RewardAnimPoint::SetIcon(const Sprite* sprite) {
    _icon->SetSprite(sprite);
}

void RewardAnimPoint::SetGlow(Color color) {
    if (_glow) {
        _glow->SetColor(color);
    }
}

void RewardAnimPoint::SetValue(double value) {
    if (ValueText) {
        // The plus is added whatever the value, so this suits gains only.
        ValueText->SetText("+" + CurrencyFormatter::ToShortCurrency(value));
    }
}

void RewardAnimPoint::ChangeActiveTrain(bool isActive) {
    if (!_trainStars) {
        return;
    }
    if (isActive) {
        _trainStars->Play();
    } else {
        _trainStars->Stop();
    }
}

}  // namespace cr
