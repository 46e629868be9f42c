#pragma once

#include <memory>
#include <string>

#include "app/formatters/currency_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "meta/rewards/i_reward.h"

namespace cr {

// A reward that is an amount of one config: a currency, an item, a loot box. TReward holds the config in the field
// that its ConfigField names and the amount in Value, and is made from the two:
//
//     class CurrencyAmount : public ConfigAmountReward<CurrencyAmount> {
//         const CurrencyConfig* Type = nullptr;
//         double Value = 0;
//         static constexpr auto ConfigField = &CurrencyAmount::Type;
//
// Two such rewards are the same when they are of one class and config, and then merge by adding the amounts; the
// text is the amount in the short number form. Each kind grants itself and shows its config.
template <class TReward>
class ConfigAmountReward : public Object, public IReward {
    REFLECTED_TEMPLATE(ConfigAmountReward, Object) {}

public:
    double GetValue() const override { return Reward().Value; }
    std::shared_ptr<IReward> Clone() const override {
        return _objectCreator->template CreateInjectedInstance<TReward>(Reward().*TReward::ConfigField, Reward().Value);
    }
    bool Merge(const IReward* other) override {
        if (!SameAs(other)) {
            return false;
        }
        static_cast<TReward&>(*this).Value += other->GetValue();
        return true;
    }
    bool SameAs(const IReward* other) const override {
        const auto* same = dynamic_cast<const TReward*>(other);
        return same && same->*TReward::ConfigField == Reward().*TReward::ConfigField;
    }
    std::string ToString() const override { return CurrencyFormatter::ToShortCurrency(Reward().Value); }

private:
    const TReward& Reward() const { return static_cast<const TReward&>(*this); }

    Injected<IObjectCreator> _objectCreator;
};

}  // namespace cr
