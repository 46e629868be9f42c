#include "economy/business/passive_income/business_passive_income_ability.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/clock/i_time_manager.h"
#include "economy/business/config/business_config.h"
#include "economy/business/passive_income/business_passive_income_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(BusinessPassiveIncomeAbility::PersistentData) {
    FIELD(TimeToIncome);
    FIELD(ExitTime);
}

DESCRIBE(BusinessPassiveIncomeAbility) {}

std::string BusinessPassiveIncomeAbility::SaveKey() const {
    return Unit().GetSaveKey() + "/PassiveIncome";
}

int BusinessPassiveIncomeAbility::GetCurrentAmountRound(const CurrencyConfig* currency) const {
    const auto found = _incomeAmount.find(currency);
    if (found == _incomeAmount.end()) {
        return 0;
    }
    const double amount = std::trunc(found->second / 60 * std::trunc(TimeToIncome()));
    if (std::isnan(amount)) {
        return 0;
    }
    return static_cast<int>(
        std::clamp<double>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void BusinessPassiveIncomeAbility::Claim() {
    if (!_persistentData) {
        return;
    }
    const float minutes = _persistentData->TimeToIncome / 60;
    for (const CurrencyAmount& amount : _currencyAmounts) {
        _wallet->IncreaseCurrency(amount.Type, amount.Value * minutes, true, true);
    }
    _persistentData->TimeToIncome = 0;
    // Saved at once, so that a killed game does not pay the same time again.
    SaveExitTime();
    ClaimAction.Invoke();
}

void BusinessPassiveIncomeAbility::GenerateFull() {
    if (_persistentData) {
        _persistentData->TimeToIncome = _passiveIncomeConfig->MaximumTime;
    }
}

// The exit time moves along with the timer, so that the record reads right whenever the store writes it: at a pause,
// say, while the business is under construction.
void BusinessPassiveIncomeAbility::PassiveAct() {
    if (!_persistentData) {
        return;
    }
    if (_persistentData->TimeToIncome < _passiveIncomeConfig->MaximumTime) {
        _persistentData->TimeToIncome += DeltaTime();
    }
    _persistentData->ExitTime = _timeManager->CurrentDateTime();
}

void BusinessPassiveIncomeAbility::Initialize() {
    Base::Initialize();
    _passiveIncomeConfig = Unit().BusinessConfig->TryGetPart<BusinessPassiveIncomeConfig>();
    if (!_passiveIncomeConfig) {
        Log::Error("The business " + Unit().ToString() + " accrues passive income without its config part");
        AddDeactivator(this);
        return;
    }
    for (const CurrencyAmount& amount : _passiveIncomeConfig->OutputResources) {
        _currencyAmounts.push_back(amount);
        _incomeAmount.try_emplace(amount.Type, amount.Value);
    }
}

void BusinessPassiveIncomeAbility::OnActivated() {
    Base::OnActivated();
    if (!_persistentData) {
        Load();
    }
    _isAccruing = true;
    Engine& engine = Engine::Current();
    engine.FocusChanged
        .AddListener(this,
                     [this](bool isFocused) {
                         if (!isFocused) {
                             SaveExitTime();
                         }
                     })
        .AddTo(_disposable);
    // The clock has moved on by the time it reports the resume.
    _timeManager->OnPauseEvent
        .AddListener(this,
                     [this](bool isPaused) {
                         if (isPaused) {
                             SaveExitTime();
                         } else {
                             CountTimeAway();
                         }
                     })
        .AddTo(_disposable);
    engine.Quitting.AddListener(this, &BusinessPassiveIncomeAbility::SaveExitTime).AddTo(_disposable);
}

void BusinessPassiveIncomeAbility::OnDeactivated() {
    _isAccruing = false;
    _disposable.Dispose();
    Base::OnDeactivated();
}

void BusinessPassiveIncomeAbility::Dispose() {
    _disposable.Dispose();
    // The engine is taken down after the quit, which has saved already; taken down without one, it stands for a
    // killed game, which saves nothing.
    if (_isAccruing && !Engine::Current().IsShuttingDown()) {
        SaveExitTime();
    }
    _isAccruing = false;
    Base::Dispose();
}

// The time away counts once, when the record is read; a later switching on in the same run adds nothing, since
// the timer only runs while the business is on.
void BusinessPassiveIncomeAbility::Load() {
    if (_persistentData.TryLoad(SaveKey())) {
        CountTimeAway();
        return;
    }
    PersistentData record;
    record.ExitTime = _timeManager->CurrentDateTime();
    _persistentData.Reset(record);
}

void BusinessPassiveIncomeAbility::CountTimeAway() {
    const DateTime now = _timeManager->CurrentDateTime();
    const double accrued = _persistentData->TimeToIncome + (now - _persistentData->ExitTime).TotalSeconds();
    _persistentData->TimeToIncome =
        accrued > 0 ? static_cast<float>(std::min<double>(accrued, _passiveIncomeConfig->MaximumTime)) : 0;
    _persistentData->ExitTime = now;
}

// Does nothing once the location's records are gone.
void BusinessPassiveIncomeAbility::SaveExitTime() {
    if (_persistentData) {
        _persistentData->ExitTime = _timeManager->CurrentDateTime();
        _persistentData.Save();
    }
}

}  // namespace cr
