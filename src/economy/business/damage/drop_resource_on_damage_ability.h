#pragma once

#include <vector>

#include "economy/business/business.h"
#include "economy/wallet/currency_amount.h"

namespace cr {

class BusinessDropResourcesConfig;
class IWalletManager;

// Makes the player pay for the hits that a business takes: each drop is one of the business's drop amounts that the
// wallet can still pay, taken at once or kept until DropResourceFinish. A business without drop amounts logs that
// and stays off.
class DropResourceOnDamageAbility : public Ability<Business> {
    REFLECTED(DropResourceOnDamageAbility, Ability<Business>)

public:
    // With each amount dropped, whether it has been taken yet or not.
    DisposableAction<const CurrencyAmount&> OnDropResource;

    // Nothing while the ability is off or the wallet can pay none of the amounts.
    void DropResources(bool instant);
    // Takes the kept drops from the wallet, in order.
    void DropResourceFinish();

private:
    void Initialize() override;

    Injected<IWalletManager> _walletManager;
    const BusinessDropResourcesConfig* _dropResourcesConfig = nullptr;
    std::vector<CurrencyAmount> _dropedCurrencyTemp;
};

}  // namespace cr
