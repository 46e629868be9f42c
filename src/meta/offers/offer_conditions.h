#pragma once

#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "quests/conditions/i_condition.h"

namespace cr {

class IOfferManager;
class OfferConfig;

// The offer is on. Told when any offer starts or ends.
class ActiveOfferCondition : public Object, public ICondition {
    REFLECTED(ActiveOfferCondition, Object)

public:
    const cr::OfferConfig* OfferConfig = nullptr;

    bool IsValid(const ConditionArguments& = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

protected:
    Injected<IOfferManager> _offerManager;
};

// The offer was bought. A purchase ends the offer, which is what it is told of.
class BoughtOfferCondition : public ActiveOfferCondition {
    REFLECTED(BoughtOfferCondition, ActiveOfferCondition)

public:
    bool IsValid(const ConditionArguments& = {}) const override;
};

}  // namespace cr
