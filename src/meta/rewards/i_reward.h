#pragma once

#include <memory>
#include <string>

namespace cr {

class CompositeConfig;
struct SettingsTakeReward;

// Anything the game hands to the player: a currency amount, items, a loot box, places. A reward derives from Object
// and from this, and is held by shared_ptr. One read from content finds its services on first use.
class IReward {
public:
    virtual ~IReward() = default;

    // The amount: of currency, of items, of places.
    virtual double GetValue() const = 0;
    // What shows it: icons, name, and the like.
    virtual const CompositeConfig& GetConfig() const = 0;

    // The same kind and amount, as a new reward with its services.
    virtual std::shared_ptr<IReward> Clone() const = 0;
    // Adds the other's amount when SameAs holds, and answers whether it did.
    virtual bool Merge(const IReward* other) = 0;
    // Whether the other is of this class (or derived from it) and, where the kind has one, of the same config.
    // False for null.
    virtual bool SameAs(const IReward* other) const = 0;

    // Credits the reward to its store at once and reports one "Get_Reward" event with the settings' placement.
    // The store announces the change only if the settings let it.
    virtual void Accept(const SettingsTakeReward& settings) = 0;
    // Raises the store's change event that a silent Accept held back.
    virtual void CallRewardEvent() = 0;

    // The amount in the short number form, where the kind has an amount to show.
    virtual std::string ToString() const = 0;
};

// The count that analytics gets for an amount: cut toward zero and held within 32 bits.
int RewardCount(double value);

}  // namespace cr
