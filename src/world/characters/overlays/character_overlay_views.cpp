/*
 * Fills and switches the overlays that float over characters. Setup chooses what a view shows and
 * SetActiveView shows or hides it; where an animation is set it does the switching, otherwise the
 * scene object is switched directly. The work ring picks its icon by the business around the
 * place: the hospital's own work icon, or the main icon of the currency that an income business
 * makes.
 */
#include "world/characters/overlays/character_overlay_views.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/income/business_income_config.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/log.h"
#include "ui/buttons/anim_view_ui_item.h"
#include "world/characters/interactables/interactable.h"

namespace cr {
namespace {

void Switch(SceneObject& view, AnimViewUIItem* animation, bool isActive) {
    // With an animation the object's own active state is not touched here; that is left to the
    // animation.
    if (animation) {
        animation->ChangeActive(isActive);
    } else {
        view.SetActive(isActive);
    }
}

}  // namespace

DESCRIBE(WorkProgressFloatingCanvas) {
    FIELD(_icon);
    FIELD(_fill);
    FIELD(_hospitalBusinessConfig).Optional();
    FIELD(_animation).Optional();
}

void WorkProgressFloatingCanvas::Setup(const Interactable& interactable) {
    const Business* business = interactable.GetComponentInParent<Business>();
    _currentBusinessConfig = business ? business->BusinessConfig : nullptr;
    // Without a business config the icon stays as it was.
    if (!_currentBusinessConfig) {
        return;
    }
    // Handled before the income lookup, so a hospital config needs no BusinessIncomeConfig and
    // logs no error for lacking one.
    if (_currentBusinessConfig == _hospitalBusinessConfig) {
        const auto* icon = _currentBusinessConfig->Configs.TryGet<parts::WorkIcon>();
        _icon->SetOverrideSprite(icon ? icon->Value : nullptr);
        return;
    }
    const auto* income = _currentBusinessConfig->TryGetPart<BusinessIncomeConfig>();
    if (!income) {
        Log::Error("No income config in business");
        return;
    }
    // An income without an output type, or a type without a MainIcon, gives a null override sprite
    // and no error.
    const auto* icon =
        income->OutputResourceType ? income->OutputResourceType->Config.TryGet<parts::MainIcon>() : nullptr;
    _icon->SetOverrideSprite(icon ? icon->Value : nullptr);
}

void WorkProgressFloatingCanvas::UpdateProgress(float progress) {
    // The value is passed on as it is, with no clamping here; 0.25 fills a quarter of the ring.
    _fill->SetFillAmount(progress);
}

void WorkProgressFloatingCanvas::SetActiveView(bool isActive) {
    Switch(GetObject(), _animation.Get(), isActive);
}

DESCRIBE(WorkerFloatingCanvas) {
    FIELD(_animation).Optional();
}

void WorkerFloatingCanvas::SetActiveView(bool isActive) {
    Switch(GetObject(), _animation.Get(), isActive);
}

DESCRIBE(CharacterHungerFloatingCanvas) {
    FIELD(_animation).Optional();
}

void CharacterHungerFloatingCanvas::SetActiveView(bool isActive) {
    Switch(GetObject(), _animation.Get(), isActive);
}

DESCRIBE(EnemyAttackCanvas) {
    FIELD(_powerText);
}

void EnemyAttackCanvas::Setup(double power) {
    _powerText->SetText(CurrencyFormatter::ToShortCurrency(power));
}

void EnemyAttackCanvas::SetActiveView(bool isActive) {
    GetObject().SetActive(isActive);
}

}  // namespace cr
