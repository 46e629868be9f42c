/*
 * Ties a row to one currency: Setup shows its main icon and keeps only a pointer, so the config
 * must outlive the row's use of it.
 */
#include "windows/business/product_passive_income.h"

#include "app/configs/config_parts.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

DESCRIBE(ProductPassiveIncome) {
    FIELD(_icon);
    FIELD(_totalCountText);
    FIELD(_productionText);
}

void ProductPassiveIncome::Setup(const CurrencyConfig& currency) {
    _currency = &currency;
    _icon->SetOverrideSprite(currency.Config.Get<parts::MainIcon>());
}

}  // namespace cr
