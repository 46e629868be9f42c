/*
 * Adds up the wallet's credits of one currency and sets the sum against a target amount. The
 * definition takes both from the online row. Activation then subscribes to the wallet, and a
 * matching credit raises the record's Counter, which the bar, the shown count and the goal check
 * read.
 */
#include "quests/kinds/earn_currency_quest.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "quests/model/quest_online_data.h"

namespace cr {

DESCRIBE(EarnCurrencyConfig) {
    FIELD(TargetCurrency);
    FIELD(TargetAmount);
}

DESCRIBE(EarnCurrencyData) {
    FIELD(Counter);
}

DESCRIBE(EarnCurrencyQuest) {}

void EarnCurrencyConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    TargetCurrency = data.EarnCurrencyType;
    TargetAmount = data.EarnCurrencyAmount;
}

const Sprite* EarnCurrencyQuest::Icon() const {
    const Sprite* icon =
        TypedConfig->TargetCurrency ? TypedConfig->TargetCurrency->Config.Get<parts::MainIcon>() : nullptr;
    // A missing currency and a currency without an icon both end at the quest's own icon.
    return icon ? icon : Quest::Icon();
}

float EarnCurrencyQuest::Progress() const {
    return ProgressRatio(Data->Counter, TypedConfig->TargetAmount);
}

std::string EarnCurrencyQuest::Current() const {
    return CurrencyFormatter::ToShortCurrency(Shown(Data->Counter, TypedConfig->TargetAmount));
}

std::string EarnCurrencyQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetAmount);
}

std::string EarnCurrencyQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    const CurrencyConfig* currency = TypedConfig->TargetCurrency;
    const auto* name = currency ? currency->Config.TryGet<parts::Name>() : nullptr;
    // The amount is the first argument and the name the second, so translated terms depend on this
    // order. A missing name becomes an empty string.
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage),
                  CurrencyFormatter::ToShortCurrency(TypedConfig->TargetAmount),
                  name ? name->OverrideLanguage(overrideLanguage) : std::string());
}

void EarnCurrencyQuest::OnActivate() {
    _walletManager->OnCurrencyIncreased
        .AddListener(this,
                     [this](const CurrencyConfig* currency, double value) {
                         // Currencies are matched by pointer. With Counter at 40, a credit of 15
                         // in the wanted currency gives 55; one in another currency, or of -5,
                         // leaves 40.
                         if (currency != TypedConfig->TargetCurrency || value <= 0 || !IsCounting()) {
                             return;
                         }
                         // Raised before the notice, so that whoever reacts to it reads the new
                         // sum.
                         Data->Counter += value;
                         NotifyProgressChanged();
                     })
        .AddTo(Disposable);
}

}  // namespace cr
