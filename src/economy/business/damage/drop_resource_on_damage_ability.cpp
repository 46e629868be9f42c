/*
 * Takes a random affordable amount from the player's wallet when the business is hit. The loss is
 * either paid at once or noted and paid later, when DropResourceFinish is called.
 */
#include "economy/business/damage/drop_resource_on_damage_ability.h"

#include "economy/business/config/business_config.h"
#include "economy/business/damage/business_drop_resources_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(DropResourceOnDamageAbility) {}

void DropResourceOnDamageAbility::Initialize() {
    Base::Initialize();
    _dropResourcesConfig = Unit().BusinessConfig->TryGetPart<BusinessDropResourcesConfig>();
    if (!_dropResourcesConfig) {
        Log::Error(Format("Can't find BusinessDropResourcesConfig on business {0}", Unit().BusinessConfig->Id.Value));
        // With nothing to drop, the ability registers itself as its own deactivator.
        AddDeactivator(this);
    }
}

void DropResourceOnDamageAbility::DropResources(bool instant) {
    if (!IsActive() || !_dropResourcesConfig) {
        return;
    }
    // Points into the config's list, so no amounts are copied. With 60 held and drops of 100 and
    // 50 in one currency, only the 50 is a candidate.
    std::vector<const CurrencyAmount*> payable;
    for (const CurrencyAmount& amount : _dropResourcesConfig->DropCurrencyList) {
        if (_walletManager->IsEnoughCurrency(amount)) {
            payable.push_back(&amount);
        }
    }
    if (payable.empty()) {
        return;
    }
    const CurrencyAmount& drop = *GameRandom().Pick(payable);
    if (instant) {
        _walletManager->ReduceCurrency(drop);
    } else {
        _dropedCurrencyTemp.emplace_back(drop.Type, drop.Value);
    }
    // Raised in both modes, so after a delayed drop listeners hear of it before the wallet
    // changes.
    OnDropResource.Invoke(drop);
}

void DropResourceOnDamageAbility::DropResourceFinish() {
    for (const CurrencyAmount& amount : _dropedCurrencyTemp) {
        _walletManager->ReduceCurrency(amount);
    }
    // Emptied so that a second finish does not charge the same drops again.
    _dropedCurrencyTemp.clear();
}

}  // namespace cr
