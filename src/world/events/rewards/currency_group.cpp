/*
 * Turns groups of currencies into reward amounts that follow what the player's businesses earn.
 * MakeRewards picks one currency per group, by progress or at random, and GetProfit prices it.
 * Both the choice and the price count only constructed businesses that produce the currency, and
 * nothing is stored between calls.
 */
#include "world/events/rewards/currency_group.h"

#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/wallet/currency_amount.h"
#include "framework/lifetime/lifetime.h"

namespace cr {

DESCRIBE(CurrencyGroup) {
    FIELD(CurrencyConfigs);
}

const CurrencyConfig* CurrencyRewardSizing::GetMaxAvailableCurrency(const CurrencyGroup& group) {
    const CurrencyConfig* found = nullptr;
    for (const CurrencyConfig* currency : group.CurrencyConfigs) {
        for (const Business& business : Lifetime::GetList<Business>()) {
            if (BusinessExtensions::IsConstructed(business) &&
                BusinessExtensions::IsProduceCurrency(business, currency)) {
                // The break leaves only the business loop, so later currencies can still replace
                // this one: with producers for the first and third of three currencies, the third
                // is returned.
                found = currency;
                break;
            }
        }
    }
    return found;
}

double CurrencyRewardSizing::GetProfit(const CurrencyConfig* currency) {
    double profit = 0;
    for (const Business& business : Lifetime::GetList<Business>()) {
        if (!BusinessExtensions::IsConstructed(business) ||
            !BusinessExtensions::IsProduceCurrency(business, currency)) {
            continue;
        }
        const auto* income = business.GetAbility<BusinessIncomeAbility>();
        // A producer without an income ability or amount parameter adds nothing.
        if (const Parameter* amount = income ? income->AmountParameter() : nullptr) {
            profit += amount->Value();
        }
    }
    return profit;
}

std::vector<std::shared_ptr<IReward>> CurrencyRewardSizing::MakeRewards(
    const std::vector<CurrencyGroup>& maxAvailableGroups, const std::vector<CurrencyGroup>& randomGroups,
    double multiplier) {
    std::vector<std::shared_ptr<IReward>> rewards;
    // Skips a null currency, so the result can be shorter than the number of groups. A profit of
    // 50 with a multiplier of 3 gives an amount of 150.
    const auto add = [&](const CurrencyConfig* currency) {
        if (currency) {
            rewards.push_back(std::make_shared<CurrencyAmount>(currency, GetProfit(currency) * multiplier));
        }
    };
    for (const CurrencyGroup& group : maxAvailableGroups) {
        add(GetMaxAvailableCurrency(group));
    }
    for (const CurrencyGroup& group : randomGroups) {
        // An empty group has nothing to pick from and is passed on as null.
        add(group.CurrencyConfigs.empty() ? nullptr : GameRandom().Pick(group.CurrencyConfigs));
    }
    return rewards;
}

}  // namespace cr
