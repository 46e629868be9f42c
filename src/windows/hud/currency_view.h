#pragma once

#include "engine/scene/component.h"

namespace cr {

class CurrencyConfig;
class Image;
class IWalletManager;
class Label;

// One counter of the HUD: a currency's icon and the player's balance in the short number form, kept up with the
// wallet.
class CurrencyView : public Component {
    REFLECTED(CurrencyView, Component)

private:
    void OnFirstFrame() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    // Other currencies leave the counter alone.
    void OnCurrencyChanged(const CurrencyConfig* currency);

    Injected<IWalletManager> _walletManager;
    Handle<Label> _countLable;
    Handle<Image> _icon;
    const CurrencyConfig* _config = nullptr;
    CompositeDisposable _disposable;
};

}  // namespace cr
