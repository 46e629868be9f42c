#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/saves/saved.h"
#include "economy/business/business.h"
#include "economy/wallet/currency_amount.h"
#include "engine/core/date_time.h"

namespace cr {

class BusinessPassiveIncomeConfig;
class CurrencyConfig;
class ITimeManager;
class IWalletManager;

// Fills a business's passive-income timer while the business is active, in the game and while the game is closed or
// paused, up to the config's longest time. A claim pays each produced currency in proportion to the accrued seconds.
class BusinessPassiveIncomeAbility : public Ability<Business>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(BusinessPassiveIncomeAbility, Ability<Business>)

public:
    // Saved under the business's save key + "/PassiveIncome".
    struct PersistentData {
        RECORD(PersistentData)

        // Accrued seconds.
        float TimeToIncome = 0;
        // The moment up to which TimeToIncome counts. The time from it to the next load is time away.
        DateTime ExitTime;
    };

    // After each claim.
    DisposableAction<> ClaimAction;

    const BusinessPassiveIncomeConfig* PassiveIncomeConfig() const { return _passiveIncomeConfig; }
    std::string SaveKey() const;

    // 0 until the business is first switched on.
    float TimeToIncome() const { return _persistentData ? _persistentData->TimeToIncome : 0; }
    // The accrued amount as shown: whole amounts for whole seconds; 0 for a currency that is not produced here.
    int GetCurrentAmountRound(const CurrencyConfig* currency) const;

    // Pays the accrual, fractions included, resets the timer and saves it.
    void Claim();
    // Fills the timer at once, for the tutorial.
    void GenerateFull();

    void PassiveAct() override;

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Dispose() override;

    void Load();
    // Adds the time since the exit time, within 0 and the longest time: after the game was closed or paused.
    void CountTimeAway();
    void SaveExitTime();

    Injected<IWalletManager> _wallet;
    Injected<ITimeManager> _timeManager;

    const BusinessPassiveIncomeConfig* _passiveIncomeConfig = nullptr;
    std::vector<CurrencyAmount> _currencyAmounts;
    std::unordered_map<const CurrencyConfig*, double> _incomeAmount;
    Saved<PersistentData> _persistentData;
    bool _isAccruing = false;
    CompositeDisposable _disposable;
};

}  // namespace cr
