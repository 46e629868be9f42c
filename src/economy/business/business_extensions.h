#pragma once

#include <optional>

#include "economy/business/business.h"
#include "economy/business/states/business_state_machine.h"
#include "engine/tasks/task.h"

namespace cr {

class BusinessConfig;
class CurrencyConfig;
class IUnitManager;

// The questions that the rest of the game asks about a business. Each answers with the stated default where the
// business lacks the ability or part that it needs.
struct BusinessExtensions {
    // 0 without an upgrade ability.
    static int GetLevel(const Business& business);
    static bool IsConstructed(const Business& business);
    // Whether its income part produces that currency.
    static bool IsProduceCurrency(const Business& business, const CurrencyConfig* currency);
    // The currency that its income part produces; null without the part.
    static const CurrencyConfig* TryGetOutputCurrencyConfig(const Business& business);
    // The income parameter's value before the income factor; none without an income ability.
    static std::optional<double> TryGetOutputCurrencyAmount(const Business& business);
    // Its usable work places; 0 without a workers ability.
    static int GetMaxWorkersCount(const Business& business);
    // The most people that the business lets the player's crew hold: 0 on level 0 or without a gang limit.
    static int GetCharacterLimit(const Business& business);
    // Flies the camera to the business and opens the window for its state; done at once without a focus ability.
    static Task<> Focus(Business& business);

    // Whether the business's state machine is in a state of class S.
    template <class S>
    static bool CurrentStateIs(const Business& business) {
        const auto* stateMachine = business.GetAbility<BusinessStateMachine>();
        return stateMachine && stateMachine->CurrentState() && stateMachine->CurrentState()->template Is<S>();
    }

    // The first live business of the config, in the registry's order.
    static Business* TryGetBusiness(const IUnitManager& unitManager, const BusinessConfig* config);
    template <class A>
    static A* TryGetBusinessAbility(const IUnitManager& unitManager, const BusinessConfig* config) {
        Business* business = TryGetBusiness(unitManager, config);
        return business ? business->GetAbility<A>() : nullptr;
    }
};

}  // namespace cr
