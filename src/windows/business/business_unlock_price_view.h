#pragma once

#include "engine/scene/component.h"

namespace cr {

class CurrencyAmount;
class CurrencyConfig;
class Image;
class IWalletManager;
class Label;

// One currency of a building's price: its icon and what the player holds over what is asked, in green when it is
// enough and in red when it is not, kept up with the wallet.
class BusinessUnlockPriceView : public Component {
    REFLECTED(BusinessUnlockPriceView, Component)

public:
    // The wallet listener joins the group.
    void Setup(const CurrencyAmount& amount, IGroupedDisposable& group);

private:
    void OnCurrencyChanged(const CurrencyConfig* currency);

    Handle<Image> _iconImage;
    Handle<Label> _valueLabel;
    Injected<IWalletManager> _walletManager;
    const CurrencyConfig* _currency = nullptr;
    double _price = 0;
};

}  // namespace cr
