/*
 * Ties two kinds of panel to a currency and shows its icon, leaving the figures to the caller. One
 * gets its currency through Init; the other has it from its template or through Setup, and both of
 * those ways end in ShowCurrency.
 */
#include "windows/business/statistics/resource_stat_panel.h"

#include "app/configs/config_parts.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

namespace {

const Sprite* IconOf(const CurrencyConfig& currency) {
    // A currency without a main icon yields null here instead of failing.
    const auto* icon = currency.Config.TryGet<parts::MainIcon>();
    return icon ? icon->Value : nullptr;
}

}  // namespace

DESCRIBE(ResourceStatPanel) {
    FIELD(TotalCountText);
    FIELD(ProductionText);
    FIELD(CostText);
    FIELD(IconResource);
}

void ResourceStatPanel::Init(const CurrencyConfig& currency) {
    IconResource->SetOverrideSprite(IconOf(currency));
    Currency = &currency;
}

DESCRIBE(ProductPanel) {
    FIELD(Currency);
    FIELD(TotalCountText);
    FIELD(ProductionText);
    FIELD(_activeLink);
    FIELD(_productBlock);
    FIELD(_nameText);
    FIELD(_icon);
}

void ProductPanel::OnCreated() {
    // ShowCurrency dereferences the currency, so a panel whose template sets none waits for Setup.
    if (Currency) {
        ShowCurrency();
    }
}

void ProductPanel::Setup(const CurrencyConfig& currency) {
    Currency = &currency;
    ShowCurrency();
}

void ProductPanel::ShowCurrency() {
    const auto* name = Currency->Config.TryGet<parts::Name>();
    _nameText->SetText(name ? name->ToString() : std::string());
    _icon->SetOverrideSprite(IconOf(*Currency));
}

// Handing the flag back lets the caller switch the block and test it in one condition.
bool ProductPanel::OpenBlock(bool isOpen) {
    _activeLink->SetActive(isOpen);
    _productBlock->SetActive(isOpen);
    return isOpen;
}

}  // namespace cr
