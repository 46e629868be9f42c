/*
 * Works out what a work cycle of the business earns and moves its inputs and output through the
 * wallet. Initialize looks up the two parameters and builds the filter of businesses that raise
 * income, and the income methods read them afresh on each call. TryReduceCurrency takes the inputs
 * and CollectIncome credits the output; neither calls the other, so their order is up to the
 * caller.
 */
#include "economy/business/income/business_income_ability.h"

#include <cmath>

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "economy/business/config/business_config.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/income/business_income_factor_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/core/log.h"
#include "meta/heroes/hero_appointment_ability.h"

namespace cr {

DESCRIBE(BusinessIncomeAbility) {
    FIELD(AmountParameterType).Required();
    FIELD(TimeParameterType).Required();
}

// Bonuses add up and do not multiply: two businesses that give 0.5 and 0.25 make 1 + 0.5 + 0.25 =
// 1.75.
double BusinessIncomeAbility::Factor() const {
    double factor = 1;
    for (const Business& business : *_businessesIncomeFactor) {
        // The filter admits only businesses with this ability, which is why the result is used
        // without a null check.
        factor += business.GetAbility<BusinessIncomeFactorAbility>()->Factor();
    }
    return factor;
}

// An amount of 100 with a factor of 1.75 and a hero factor of 2 gives 350. Without a hero ability
// the hero factor is 1, and without an amount parameter the income is 0.
double BusinessIncomeAbility::IncomeValue() const {
    const Parameter* amount = _amountParameter;
    const auto* hero = GetAbility<HeroAppointmentAbility>();
    return amount ? amount->Value() * Factor() * (hero ? hero->FactorIncome() : 1) : 0;
}

double BusinessIncomeAbility::IncomeInSecond() const {
    const Parameter* time = _timeParameter;
    const auto* workers = GetAbility<BusinessWorkersAssignAbility>();
    const double seconds = time ? time->Value() : 0;
    // Zero, negative, NaN and infinite lengths are all refused before the division.
    if (!workers || !(seconds > 0) || !std::isfinite(seconds)) {
        return 0;
    }
    // Each worker counts as running a cycle of its own: 350 per cycle of 5 seconds with 3 workers
    // gives 350 / 5 * 3 = 210.
    return IncomeValue() / seconds * workers->WorkersCount();
}

bool BusinessIncomeAbility::CanProduce() const {
    // A business without an upgrade ability pays the amounts of level 0.
    const int level = _businessUpgradeAbility ? _businessUpgradeAbility->Level() : 0;
    for (const auto& required : IncomeConfig().RequiredResources) {
        if (!_walletManager->IsEnoughCurrency(required->Resource, required->AmountAt(level))) {
            return false;
        }
    }
    return true;
}

bool BusinessIncomeAbility::TryReduceCurrency() {
    // The whole list is checked before anything is taken, so a shortage of a later input leaves
    // the earlier ones in the wallet.
    if (!CanProduce()) {
        return false;
    }
    const int level = _businessUpgradeAbility ? _businessUpgradeAbility->Level() : 0;
    for (const auto& required : IncomeConfig().RequiredResources) {
        _walletManager->ReduceCurrency(required->Resource, required->AmountAt(level));
    }
    return true;
}

double BusinessIncomeAbility::CollectIncome() {
    const double income = IncomeValue();
    // A parameter without a value curve gives NaN, which would spoil the balance for good.
    if (!std::isfinite(income)) {
        Log::Error("The business " + Unit().ToString() + " has no income value to pay");
        return 0;
    }
    _walletManager->IncreaseCurrency(IncomeConfig().OutputResourceType, income, false, true);
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().BusinessIncomeCollectTrack);
    return IncomeValue();
}

const BusinessIncomeConfig& BusinessIncomeAbility::IncomeConfig() const {
    return Unit().BusinessConfig->GetPart<BusinessIncomeConfig>();
}

void BusinessIncomeAbility::Initialize() {
    Base::Initialize();
    _parameterContainer = GetAbility<ParameterContainerAbility>();
    _businessUpgradeAbility = GetAbility<BusinessUpgradeAbility>();
    if (_parameterContainer) {
        _amountParameter = _parameterContainer->TryGetParameter(AmountParameterType);
        _timeParameter = _parameterContainer->TryGetParameter(TimeParameterType);
    }
    // A missing parameter is only logged; the null checks in the income methods then turn it into
    // an income of 0.
    if (!_amountParameter || !_timeParameter) {
        Log::Error("The business " + Unit().ToString() + " earns without its amount and time parameters");
    }
    _businessesIncomeFactor = NewFilter<Business>().With<BusinessIncomeFactorAbility>().Build();
}

}  // namespace cr
