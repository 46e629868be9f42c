#pragma once

#include "engine/scene/component.h"

namespace cr {

class CurrencyConfig;
class Image;
class Label;

// One product of the passive-income window: the currency's icon, what has accrued and what comes in a minute. The
// window writes both texts.
class ProductPassiveIncome : public Component {
    REFLECTED(ProductPassiveIncome, Component)

public:
    const CurrencyConfig* Currency() const { return _currency; }
    Label& TotalCountText() const { return *_totalCountText; }
    Label& ProductionText() const { return *_productionText; }

    void Setup(const CurrencyConfig& currency);

private:
    Handle<Image> _icon;
    Handle<Label> _totalCountText;
    Handle<Label> _productionText;
    const CurrencyConfig* _currency = nullptr;
};

}  // namespace cr
