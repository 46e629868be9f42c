/*
 * Declares a quest that is met once the credits of one currency, summed in its record, reach the
 * definition's amount. The sum lives in the record and the goal in the definition; the quest
 * itself holds only the wallet it listens to.
 */
#pragma once

#include "quests/model/quest.h"

namespace cr {

class CurrencyConfig;
class EarnCurrencyData;
class EarnCurrencyQuest;
class IWalletManager;

// Earn an amount of one currency, counted from the quest's start.
class EarnCurrencyConfig : public QuestConfig<EarnCurrencyQuest, EarnCurrencyData> {
    REFLECTED(EarnCurrencyConfig, QuestConfig<EarnCurrencyQuest, EarnCurrencyData>)

public:
    EarnCurrencyConfig() { SetLocalizationKey("Quests/EarnCurrency"); }

    // May stay null: the title then has no currency name and the icon falls back to the quest's.
    const CurrencyConfig* TargetCurrency = nullptr;
    int TargetAmount = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class EarnCurrencyData : public QuestPersistentData {
    REFLECTED(EarnCurrencyData, QuestPersistentData)

public:
    // A double, as the wallet announces doubles; an int would lose the fractions of small credits.
    double Counter = 0;
};

// Counts the credits of its currency that the wallet announces; spending does not count.
class EarnCurrencyQuest : public Quest<EarnCurrencyConfig, EarnCurrencyData> {
    REFLECTED(EarnCurrencyQuest, Quest<EarnCurrencyConfig, EarnCurrencyData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override;
    std::string Current() const override;
    std::string Target() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;

private:
    // Compares the unrounded sum: for a target of 100, 99.5 is not enough.
    bool EnsureConditionMet() override { return Data->Counter >= TypedConfig->TargetAmount; }
    void OnActivate() override;

    Injected<IWalletManager> _walletManager;
};

}  // namespace cr
