#pragma once

#include "engine/core/disposable_action.h"
#include "engine/tasks/task.h"

namespace cr {

class CurrencyConfig;

// The income of the time that the game was away: banked in seconds, offered in a window, and paid once.
class IOutOfPlayManager {
public:
    virtual ~IOutOfPlayManager() = default;

    // True when an offer has been queued, false when it has been paid.
    DisposableAction<bool> OnChangeActiveEvent;

    // The seconds that are paid: the banked ones, up to the config's longest time.
    virtual double RewardTime() const = 0;
    // The banked, unpaid seconds away.
    virtual double TimeOutOfPlay() const = 0;
    // The plain amount of the offer in that currency.
    virtual double RewardValue(const CurrencyConfig* currencyConfig) const = 0;
    // Pays the offer, multiplied by the config's factor for a watched ad, and empties the bank.
    virtual void AddReward(bool isAdReward) = 0;
    // Queues the offer's window when it is due. It finishes at once.
    virtual Task<> TryShowPopup() = 0;
};

}  // namespace cr
