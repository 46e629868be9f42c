/*
 * Answers questions about a business from two sources: the parts of its config, which are fixed
 * data, and its abilities, which hold live state. The level is the base of several answers: being
 * constructed means a level above 0, and the crew limit is looked up by level. Nothing is cached
 * here, so each call reads the current state.
 */
#include "economy/business/business_extensions.h"

#include <algorithm>

#include "economy/business/business_config_ability.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/limits/business_gang_limit_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "framework/filters/unit_manager.h"
#include "world/game_unit/game_unit.h"

namespace cr {

int BusinessExtensions::GetLevel(const Business& business) {
    const auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
    // A record that is not loaded yet counts as level 0, as no ability does.
    return upgrade ? std::max(upgrade->Level(), 0) : 0;
}

bool BusinessExtensions::IsConstructed(const Business& business) {
    return GetLevel(business) > 0;
}

// The output is tested before the comparison, since a null currency would otherwise match a
// business that produces nothing.
bool BusinessExtensions::IsProduceCurrency(const Business& business, const CurrencyConfig* currency) {
    const CurrencyConfig* output = TryGetOutputCurrencyConfig(business);
    return output && output == currency;
}

const CurrencyConfig* BusinessExtensions::TryGetOutputCurrencyConfig(const Business& business) {
    const auto* income = business.BusinessConfig->TryGetPart<BusinessIncomeConfig>();
    return income ? income->OutputResourceType : nullptr;
}

std::optional<double> BusinessExtensions::TryGetOutputCurrencyAmount(const Business& business) {
    const auto* income = business.GetAbility<BusinessIncomeAbility>();
    const Parameter* amount = income ? income->AmountParameter() : nullptr;
    // The optional keeps an amount of 0 apart from having no amount at all.
    return amount ? std::optional(amount->Value()) : std::nullopt;
}

int BusinessExtensions::GetMaxWorkersCount(const Business& business) {
    const auto* workers = business.GetAbility<BusinessWorkersAssignAbility>();
    return workers ? workers->MaxWorkersCount() : 0;
}

int BusinessExtensions::GetCharacterLimit(const Business& business) {
    const int level = GetLevel(business);
    const auto* limit = business.BusinessConfig->TryGetPart<BusinessGangLimitConfig>();
    if (level <= 0 || !limit || !limit->ValueProgression) {
        return 0;
    }
    // Levels count from 1 and the progression from 0, so level 3 reads entry 2. Level 0 has to be
    // turned away above, as it would read entry -1. The cast drops any fraction: 4.9 gives 4.
    return static_cast<int>(limit->ValueProgression->GetValue(level - 1));
}

Task<> BusinessExtensions::Focus(Business& business) {
    if (auto* focus = business.GetAbility<BusinessFocusAbility>()) {
        return focus->Focus();
    }
    return {};
}

// Walks the live businesses on each call, so avoid it in tight loops. Configs are compared by
// address: an equal id in another config object does not match, and a null config matches no
// business that has one.
Business* BusinessExtensions::TryGetBusiness(const IUnitManager& unitManager, const BusinessConfig* config) {
    for (Business& business : unitManager.GetUnits<Business>()) {
        if (business.BusinessConfig == config) {
            return &business;
        }
    }
    return nullptr;
}

}  // namespace cr
