#pragma once

#include "app/utilities/comparison_result.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class Business;
class BusinessConfig;
class IUnitManager;

// The rules about one business. Each finds its business among the live ones by config; a business that does not
// exist yet is followed from the moment it is initialized, and its turning up is told at once, since it may come
// already at the goal.
class BusinessConditionBase : public Object, public ICondition {
    REFLECTED(BusinessConditionBase, Object)

public:
    const cr::BusinessConfig* BusinessConfig = nullptr;

    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

protected:
    Business* FindBusiness() const;
    // Listens to the event of the business that may change the answer; false when the business lacks it.
    virtual bool Watch(Business& business, const Callback& callback, IGroupedDisposable& group) const = 0;
};

// The business is under construction.
class BusinessInConstructionCondition : public BusinessConditionBase {
    REFLECTED(BusinessInConstructionCondition, BusinessConditionBase)

public:
    BusinessInConstructionCondition() = default;
    // The level is not used.
    BusinessInConstructionCondition(const cr::BusinessConfig* config, int) { BusinessConfig = config; }

    bool IsValid(const ConditionArguments& = {}) const override;

private:
    bool Watch(Business& business, const Callback& callback, IGroupedDisposable& group) const override;
};

// The business's level compares with the target as the flags say.
class BusinessLevelCondition : public BusinessConditionBase {
    REFLECTED(BusinessLevelCondition, BusinessConditionBase)

public:
    ComparisonResult TargetComparisonResult = ComparisonResult::None;
    int TargetLevel = 0;

    bool IsValid(const ConditionArguments& = {}) const override;

private:
    bool Watch(Business& business, const Callback& callback, IGroupedDisposable& group) const override;
};

// The business has reached a level.
class BusinessUpgradeCondition : public BusinessConditionBase {
    REFLECTED(BusinessUpgradeCondition, BusinessConditionBase)

public:
    int TargetLevel = 0;

    BusinessUpgradeCondition() = default;
    BusinessUpgradeCondition(const cr::BusinessConfig* config, int level) : TargetLevel(level) {
        BusinessConfig = config;
    }

    bool IsValid(const ConditionArguments& = {}) const override;

private:
    bool Watch(Business& business, const Callback& callback, IGroupedDisposable& group) const override;
};

// The business's next level can be bought now.
class CanUpgradeBusinessCondition : public BusinessConditionBase {
    REFLECTED(CanUpgradeBusinessCondition, BusinessConditionBase)

public:
    bool IsValid(const ConditionArguments& = {}) const override;

private:
    bool Watch(Business& business, const Callback& callback, IGroupedDisposable& group) const override;
};

}  // namespace cr
