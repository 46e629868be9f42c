#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/configs/config_base.h"
#include "app/utilities/serializable_dictionary.h"
#include "engine/core/handle.h"

namespace cr {

class ICondition;
class IReward;
class IYieldInstruction;
class InAppConfig;
class OfferWidget;
class OfferWindow;
class UILayerConfig;

// A timed pack of rewards, sold for real money. It starts by itself once its conditions hold, its cooldown has passed
// and its start step has run, unless other features alone start it.
class OfferConfig : public ConfigBase {
    REFLECTED(OfferConfig, ConfigBase)

public:
    std::string Id;
    // The product: its price text and whether it sells again once bought.
    const InAppConfig* InApp = nullptr;
    // Seconds after the offer ends before it may start again; 0 for none.
    float Cooldown = 0;
    // Seconds the offer stays on; 0 for ever.
    float StartTimer = 0;
    // Whether its conditions start it; otherwise only features do.
    bool ShowAtInstruction = true;
    std::vector<std::shared_ptr<ICondition>> Conditions;
    // Run before the offer starts by itself, such as a wait for a quiet moment; may be empty.
    std::shared_ptr<IYieldInstruction> Instruction;
    std::vector<std::shared_ptr<IReward>> Rewards;

    bool IsConsumable() const;
};

// How one offer looks: its window and its widget on the heads-up display.
struct OfferConfigVisual {
    RECORD(OfferConfigVisual)

    Handle<OfferWindow> OfferView;
    Handle<OfferWidget> OfferWidget;
};

// Every offer of the game, in order, with the layer on which their windows open.
class OfferListConfig : public ConfigBase {
    REFLECTED(OfferListConfig, ConfigBase)

public:
    std::vector<const OfferConfig*> List;
    const UILayerConfig* Layer = nullptr;
    SerializableDictionary<const OfferConfig*, OfferConfigVisual, std::map<const OfferConfig*, OfferConfigVisual>>
        OfferVisual;

    // Null, with an error logged, for an offer without a look.
    const OfferWindow* GetOfferWindow(const OfferConfig& config) const;
    const OfferWidget* GetOfferWidget(const OfferConfig& config) const;

    void Validate() const override;
};

}  // namespace cr
