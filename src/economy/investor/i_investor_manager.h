#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/core/handle.h"

namespace cr {

class CurrencyAmount;
class Transform;

// The investor: a car that now and then drives up on the current location, stops, and offers the player money for a
// while, as it is or multiplied by a watched ad. The player opens the offer by tapping the car, the button over it or
// the HUD's investor widget. Nothing of it is saved: the timers start again with every gameplay start.
class IInvestorManager {
public:
    virtual ~IInvestorManager() = default;

    // At every start of gameplay, on the location that is now current. Whatever ran on the one before stops.
    virtual void Activate(bool isNewLevel) = 0;
    // Lets go of every subscription.
    virtual void Dispose() = 0;
    // Starts a visit now, ending any that runs; the debug tools call it once IsInitialized holds.
    virtual void Launch() = 0;
    // The offer's window, unless a tutorial runs.
    virtual void OpenWindow() = 0;

    // Pays the rewards, flying from the anchor, and sends the car away; nothing once the visit has ended. The ad form
    // multiplies every reward by the config's MultiplierAd first.
    virtual void ClaimBase(Handle<Transform> anchor) = 0;
    virtual void ClaimAd(Handle<Transform> anchor) = 0;

    // A visit has started: its rewards are set and the car is on its way. A visit has ended, by a claim or by the car
    // leaving.
    DisposableAction<> ActivatedAction;
    DisposableAction<> DeactivatedAction;

    // Those of the present visit, or of the last one.
    virtual const std::vector<std::shared_ptr<CurrencyAmount>>& Rewards() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsInitialized() const = 0;
    // One reward sized as the investor's for the location as it stands: the income of the best producer of the
    // scarcest currency of the last currency group that is produced. Null when nothing qualifies.
    virtual std::shared_ptr<CurrencyAmount> GetReward() const = 0;
};

}  // namespace cr
