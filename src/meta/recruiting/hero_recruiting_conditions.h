/*
 * Declares conditions that let content depend on the state of hero recruiting. In each, IsValid
 * gives the answer now and AddChangeValidCallback tells when it may have changed, so a user of
 * both asks first and asks again on each callback.
 */
#pragma once

#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class HeroRecruitingCollection;
class IConfigProvider;
class IHeroRecruitingManager;
class IReadOnlyHeroRecruitingManager;
class IWalletManager;

// The wallet pays for at least one recruiting box.
class EnoughCurrencyHeroRecruitingCondition : public Object, public ICondition {
    REFLECTED(EnoughCurrencyHeroRecruitingCondition, Object)

public:
    // The arguments play no part in the answer, so the default will do.
    bool IsValid(const ConditionArguments& = {}) const override;
    // The callback carries no answer and may come without a change of it; ask IsValid again.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IWalletManager> _walletManager;
    Injected<IConfigProvider> _configProvider;
    // Looked up on the first question.
    mutable const HeroRecruitingCollection* _collection = nullptr;
};

// Some recruiting box opens for free now.
class FreeOpenHeroRecruitingCondition : public Object, public ICondition {
    REFLECTED(FreeOpenHeroRecruitingCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    // The read-only interface suffices for the free-open check and its event.
    Injected<IReadOnlyHeroRecruitingManager> _recruitingManager;
};

// Recruiting has finished its start-up.
class InitHeroRecruitingManagerCondition : public Object, public ICondition {
    REFLECTED(InitHeroRecruitingManagerCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    // Listening does not report the present state, so ask IsValid as well in case start-up is
    // already over.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IHeroRecruitingManager> _recruitingManager;
};

}  // namespace cr
