/*
 * Fills a card from a reward of whatever kind it is given. The name and description are read from
 * the reward's config first, then its concrete type decides whether they are rewritten, and only
 * the final strings reach the labels. Kinds not singled out show the config's texts unchanged.
 */
#include "windows/offers/offer_reward_view.h"

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"
#include "meta/inventory/inventory_item_config.h"
#include "meta/inventory/inventory_item_reward.h"
#include "meta/rewards/i_reward.h"
#include "meta/scouting/parking_place_reward.h"

namespace cr {
namespace {

// A config without the part gives an empty string, so the caller needs no check.
std::string NameOf(const CompositeConfig& parts) {
    const auto* name = parts.TryGet<parts::Name>();
    return name ? name->ToString() : std::string();
}

std::string DescriptionOf(const CompositeConfig& parts) {
    const auto* description = parts.TryGet<parts::Description>();
    return description ? description->ToString() : std::string();
}

}  // namespace

DESCRIBE(OfferRewardView) {
    FIELD(iconReward);
    FIELD(backReward).Optional();
    FIELD(nameText);
    FIELD(descText);
}

void OfferRewardView::Setting(std::shared_ptr<IReward> reward) {
    _reward = std::move(reward);
    // Without a reward the card keeps whatever it showed before.
    if (!_reward) {
        return;
    }
    const CompositeConfig& parts = _reward->GetConfig();
    std::string name = NameOf(parts);
    std::string description = DescriptionOf(parts);
    if (dynamic_cast<const ParkingPlaceReward*>(_reward.get())) {
        // With a RewardCount of 2 and the name "Place", this gives "+2 Place".
        name = Format("+{0} {1}", RewardCount(_reward->GetValue()), name);
    } else if (const auto* currency = dynamic_cast<const CurrencyAmount*>(_reward.get())) {
        // The name moves down to the description before the amount replaces it, so the order of
        // these two lines matters. The config's own description is not shown for a currency.
        description = name;
        name = "x" + currency->ToString();
    } else if (const auto* item = dynamic_cast<const InventoryItemReward*>(_reward.get())) {
        // The cast gives null for an item that is not a car, and its texts then stay as read.
        if (const auto* car = dynamic_cast<const TransportItemConfig*>(item->ItemType)) {
            // A car comes at its first grade, which the line names.
            const GradeTypeConfig* grade =
                _configProvider->Get<TransportOrderGradesTypeConfig>().TryGet(car->StartGrade);
            description = Format("{0} {1}", grade ? Translate(grade->KeyLocalize) : std::string(), description);
        }
    }
    const auto* icon = parts.TryGet<parts::MainIcon>();
    // Null is passed when there is no icon, so that a reused card does not hold on to an earlier
    // reward's override.
    iconReward->SetOverrideSprite(icon ? icon->Value : nullptr);
    if (backReward) {
        if (const auto* back = parts.TryGet<parts::RewardBackIcon>()) {
            backReward->SetSprite(back->Value);
        }
    }
    nameText->SetText(name);
    descText->SetText(description);
}

}  // namespace cr
