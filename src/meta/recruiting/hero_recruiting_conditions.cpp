/*
 * Answers three recruiting questions from the wallet and the recruiting manager, and passes on
 * their change events. Nothing but the config collection is remembered between calls, so each
 * answer reflects the managers' state at that moment.
 */
#include "meta/recruiting/hero_recruiting_conditions.h"

#include <algorithm>

#include "app/configs/i_config_provider.h"
#include "economy/wallet/i_wallet_manager.h"
#include "meta/recruiting/hero_recruiting_config.h"
#include "meta/recruiting/i_hero_recruiting_manager.h"

namespace cr {

DESCRIBE(EnoughCurrencyHeroRecruitingCondition) {}
DESCRIBE(FreeOpenHeroRecruitingCondition) {}
DESCRIBE(InitHeroRecruitingManagerCondition) {}

bool EnoughCurrencyHeroRecruitingCondition::IsValid(const ConditionArguments&) const {
    // The lookup waits for the first question, so the condition can be created before the configs
    // are there.
    if (!_collection) {
        _collection = &_configProvider->Get<HeroRecruitingCollection>();
    }
    // One affordable box is enough: with 150 held and prices of 100 and 300 in the same currency,
    // this is true. Without boxes it is false.
    return std::ranges::any_of(_collection->Configs, [this](const HeroRecruitingConfig* box) {
        return _walletManager->IsEnoughCurrency(box->CurrencyAmount);
    });
}

void EnoughCurrencyHeroRecruitingCondition::AddChangeValidCallback(const Callback& callback,
                                                                   IGroupedDisposable& group) const {
    // A change of any currency triggers the callback, even one that no box costs.
    _walletManager->OnCurrencyChanged.AddListener(this, [callback](const auto*) { callback(); }).AddTo(group);
}

bool FreeOpenHeroRecruitingCondition::IsValid(const ConditionArguments&) const {
    return _recruitingManager->CanFreeOpen();
}

void FreeOpenHeroRecruitingCondition::AddChangeValidCallback(const Callback& callback,
                                                             IGroupedDisposable& group) const {
    // The event's string is dropped; the condition concerns all boxes together.
    _recruitingManager->CountFreeOpenTodayChangedAction
        .AddListener(this, [callback](const std::string&) { callback(); })
        .AddTo(group);
}

bool InitHeroRecruitingManagerCondition::IsValid(const ConditionArguments&) const {
    return _recruitingManager->IsInit();
}

void InitHeroRecruitingManagerCondition::AddChangeValidCallback(const Callback& callback,
                                                                IGroupedDisposable& group) const {
    _recruitingManager->OnInitChanged.AddListener(this, callback).AddTo(group);
}

}  // namespace cr
