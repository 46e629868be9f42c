/*
 * Describes the fields of the offer configs and looks up how an offer is shown. The list keeps the
 * looks apart from the offers, in a map keyed by the config's address, so a lookup needs the very
 * object that the list refers to and not a copy of it.
 */
#include "meta/offers/offer_config.h"

#include "engine/core/log.h"
#include "meta/inapp/in_app_config.h"
#include "meta/rewards/i_reward.h"
#include "quests/conditions/i_condition.h"
#include "scripting/processor/i_yield_instruction.h"
#include "ui/root/ui_layer_config.h"
#include "windows/offers/offer_widget.h"
#include "windows/offers/offer_window.h"

namespace cr {

DESCRIBE(OfferConfig) {
    FIELD(Id).Required();
    FIELD(InApp).Required();
    FIELD(Cooldown);
    FIELD(StartTimer);
    FIELD(ShowAtInstruction);
    FIELD(Conditions);
    FIELD(Instruction);
    FIELD(Rewards);
}

DESCRIBE(OfferConfigVisual) {
    FIELD(OfferView).Required();
    FIELD(OfferWidget).Required();
}

DESCRIBE(OfferListConfig) {
    FIELD(List);
    FIELD(Layer).Required();
    FIELD(OfferVisual);
}

// An offer without a product counts as one that sells once.
bool OfferConfig::IsConsumable() const {
    return InApp && InApp->IsConsumable();
}

// An absent entry and an empty handle end alike, in an error and null, so callers must check the
// result.
const OfferWindow* OfferListConfig::GetOfferWindow(const OfferConfig& config) const {
    const auto found = OfferVisual.find(&config);
    if (found == OfferVisual.end() || !found->second.OfferView) {
        Log::Error("Couldn't find offer" + config.Id);
        return nullptr;
    }
    return found->second.OfferView.Get();
}

const OfferWidget* OfferListConfig::GetOfferWidget(const OfferConfig& config) const {
    const auto found = OfferVisual.find(&config);
    if (found == OfferVisual.end() || !found->second.OfferWidget) {
        Log::Error("Couldn't find offer" + config.Id);
        return nullptr;
    }
    return found->second.OfferWidget.Get();
}

// Finds a listed offer without a look when content is checked, before a lookup would return null
// for it.
void OfferListConfig::Validate() const {
    for (const OfferConfig* offer : List) {
        Require(OfferVisual.contains(offer), "The offer " + offer->Id + " has no window and widget");
    }
}

}  // namespace cr
