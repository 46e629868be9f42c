#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class HeroItemConfig;
class IHeroesManager;
class IInventoryManager;
class IWalletManager;

// The rules behind the heroes' badges. The three that look at one hero take it from the arguments when they hold a
// HeroItemConfig (a hero card asks so), and otherwise answer over the owned heroes.

// A hero has not been looked at since it was unlocked: the given one, or without one the first owned hero.
class FirstOpenHeroCondition : public Object, public ICondition {
    REFLECTED(FirstOpenHeroCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IHeroesManager> _heroesManager;
    Injected<IInventoryManager> _inventoryManager;
};

// The player owns the hero; without one, any hero. A lesson that needs a hero to lead the crew waits on the latter,
// so that it names none of the heroes.
class HasHeroCondition : public Object, public ICondition {
    REFLECTED(HasHeroCondition, Object)

public:
    const HeroItemConfig* itemConfig = nullptr;

    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
};

// The player has begun to collect heroes: owns one, or holds a stack of any hero's tokens.
class CollectsHeroesCondition : public Object, public ICondition {
    REFLECTED(CollectsHeroesCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IInventoryManager> _inventoryManager;
};

// The heroes have finished their start-up.
class InitHeroManagerCondition : public Object, public ICondition {
    REFLECTED(InitHeroManagerCondition, Object)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IHeroesManager> _heroesManager;
};

// A level can be bought now: for the given hero, or for any owned one.
class UpgradeLevelHeroCondition : public Object, public ICondition {
    REFLECTED(UpgradeLevelHeroCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IHeroesManager> _heroesManager;
    Injected<IWalletManager> _walletManager;
};

// A star part can be bought now: for the given hero, or for any owned one.
class UpgradePartsStarHeroCondition : public Object, public ICondition {
    REFLECTED(UpgradePartsStarHeroCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IHeroesManager> _heroesManager;
    Injected<IInventoryManager> _inventoryManager;
};

}  // namespace cr
