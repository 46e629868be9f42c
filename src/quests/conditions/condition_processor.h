#pragma once

#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"
#include "quests/conditions/i_condition_manager.h"

namespace cr {

// Keeps the answer of a costly rule up to date, once for all of its holders.
class ConditionProcessor : public Object, public IDisposable {
    REFLECTED(ConditionProcessor, Object)

public:
    bool IsValid() const { return _isValid; }
    // Only on a real change, after it is stored.
    DisposableAction<> StateChangedAction;

    // Subscribes to what the answer depends on, and sets it as far as it is known.
    virtual void Initialize() {}
    void Dispose() override { Disposable.Dispose(); }

protected:
    void SetValid(bool isValid);

    CompositeDisposable Disposable;

private:
    bool _isValid = false;
};

// The base of a rule whose answer is that of a shared processor.
template <class Processor>
class ConditionInstance : public Object, public ICondition {
    REFLECTED_TEMPLATE(ConditionInstance, Object) {}

public:
    bool IsValid(const ConditionArguments& = {}) const override { return _processor->IsValid(); }
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override {
        _processor->StateChangedAction.AddListener(this, callback).AddTo(group);
    }
    void OnInjected() override { _processor = _conditionManager->GetProcessor(Processor::StaticType()); }

private:
    Injected<IConditionManager> _conditionManager;
    Handle<ConditionProcessor> _processor;
};

}  // namespace cr
