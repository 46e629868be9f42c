#include "windows/heroes/business_hero_canvas.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "meta/heroes/hero_item.h"

namespace cr {

DESCRIBE(BusinessHeroCanvas) {
    FIELD(iconImage);
    FIELD(powerText);
    FIELD(view);
}

void BusinessHeroCanvas::ActiveIcon(const HeroItemConfig* hero) {
    const auto* icon = hero ? hero->Parts.TryGet<parts::MainIcon>() : nullptr;
    iconImage->SetSprite(icon ? icon->Value : nullptr);
    _hasHero = icon != nullptr;
}

void BusinessHeroCanvas::SetPower(double power) {
    powerText->SetText(CurrencyFormatter::ToShortCurrency(power));
}

void BusinessHeroCanvas::SetActiveView(bool isActive) {
    view->SetActive(isActive && _hasHero);
}

}  // namespace cr
