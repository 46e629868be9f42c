#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"

namespace cr {

class HeroTokenItemConfig;
class OfferConfig;
class OfferWidget;

class IOfferManagerReadOnly {
public:
    virtual ~IOfferManagerReadOnly() = default;

    // In the order in which they started.
    virtual const std::vector<const OfferConfig*>& ActiveOffer() const = 0;
    virtual const OfferConfig* GetOfferConfigFromId(const std::string& id) const = 0;
    // Whether every condition of the offer holds; true without conditions.
    virtual bool IsAvailable(const OfferConfig& config) const = 0;
    // Whether the offer was bought; a bought one is announced as ended to whoever listens.
    virtual bool IsBoughtLocalSave(const OfferConfig& config) = 0;
    virtual bool IsBought(const OfferConfig& config) const = 0;
    virtual bool IsActive(const OfferConfig& config) const = 0;
};

// The timed offers: which are on, for how long, which were bought, and the purchase that grants their rewards.
class IOfferManager : public IOfferManagerReadOnly {
public:
    // An offer started, also each stored one at start-up.
    DisposableAction<const OfferConfig*> ActivateOfferAction;
    // An offer ended by time or by purchase, or was found bought.
    DisposableAction<const OfferConfig*> DeactivatedOfferAction;

    // Starts the offer if it is off, and opens its window.
    virtual void ShowWindowOffer(const OfferConfig& config, const std::string& trigger,
                                 std::function<void()> onBuySuccess) = 0;
    // Completes a purchase at once, unless a product that sells once was bought already.
    virtual void TryBuyOffer(const OfferConfig& config, std::function<void()> onSuccess, const std::string& placement,
                             const std::string& trigger, bool isWithWindow) = 0;
    virtual const OfferWidget* GetWidget(const OfferConfig& config) const = 0;
    // Negative and large for an offer that is off.
    virtual Duration TimeLeft(const OfferConfig& config) const = 0;
    virtual void ActivateOfer(const OfferConfig& config) = 0;
    // Shows the first offer not yet bought that grants tokens of this hero.
    virtual bool TryOpenOfferByHero(const HeroTokenItemConfig* heroTokenItemConfig, const std::string& trigger) = 0;
};

}  // namespace cr
