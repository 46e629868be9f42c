#pragma once

#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class HeroRecruitingCollection;
class IConfigProvider;
class IHeroRecruitingManager;
class IReadOnlyHeroRecruitingManager;
class IWalletManager;

// The player can pay for at least one recruiting box. False without boxes.
class EnoughCurrencyHeroRecruitingCondition : public Object, public ICondition {
    REFLECTED(EnoughCurrencyHeroRecruitingCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IWalletManager> _walletManager;
    Injected<IConfigProvider> _configProvider;
    // Taken on first use.
    mutable const HeroRecruitingCollection* _collection = nullptr;
};

// Some recruiting box opens for free now.
class FreeOpenHeroRecruitingCondition : public Object, public ICondition {
    REFLECTED(FreeOpenHeroRecruitingCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IReadOnlyHeroRecruitingManager> _recruitingManager;
};

// Recruiting has done its start-up work.
class InitHeroRecruitingManagerCondition : public Object, public ICondition {
    REFLECTED(InitHeroRecruitingManagerCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IHeroRecruitingManager> _recruitingManager;
};

}  // namespace cr
