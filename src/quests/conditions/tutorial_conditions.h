#pragma once

#include <string>

#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class ITutorialManager;
class TutorialConfig;

// The tutorial has been completed.
class IsTutorialCompletedCondition : public Object, public ICondition {
    REFLECTED(IsTutorialCompletedCondition, Object)

public:
    const TutorialConfig* Tutorial = nullptr;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // When that tutorial completes.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<ITutorialManager> _tutorialManager;
};

// The tutorial runs; without one, any tutorial runs.
class IsTutorialInProgressCondition : public Object, public ICondition {
    REFLECTED(IsTutorialInProgressCondition, Object)

public:
    const TutorialConfig* tutorialConfig = nullptr;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // When that tutorial, or without one any, starts and completes.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<ITutorialManager> _tutorialManager;
};

// One step of the tutorial, named by its id, has been completed.
class IsTutorialStepCompleteCondition : public Object, public ICondition {
    REFLECTED(IsTutorialStepCompleteCondition, Object)

public:
    const TutorialConfig* Tutorial = nullptr;
    std::string Step;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // After every step of that tutorial.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<ITutorialManager> _tutorialManager;
};

}  // namespace cr
