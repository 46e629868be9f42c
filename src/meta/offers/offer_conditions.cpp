/*
 * Answers from the offer manager's current state whether an offer is on or was bought. The bought
 * condition inherits both the offer field and the two listeners.
 */
#include "meta/offers/offer_conditions.h"

#include "meta/offers/i_offer_manager.h"

namespace cr {

DESCRIBE(ActiveOfferCondition) {
    FIELD(OfferConfig).Required();
}

DESCRIBE(BoughtOfferCondition) {}

bool ActiveOfferCondition::IsValid(const ConditionArguments&) const {
    return _offerManager->IsActive(*OfferConfig);
}

// The offer that the event carries is ignored, so other offers trigger the callback too.
void ActiveOfferCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _offerManager->ActivateOfferAction.AddListener(this, [callback](const cr::OfferConfig*) { callback(); })
        .AddTo(group);
    _offerManager->DeactivatedOfferAction.AddListener(this, [callback](const cr::OfferConfig*) { callback(); })
        .AddTo(group);
}

bool BoughtOfferCondition::IsValid(const ConditionArguments&) const {
    return _offerManager->IsBought(*OfferConfig);
}

}  // namespace cr
