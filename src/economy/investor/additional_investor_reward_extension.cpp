/*
 * Builds the effect's text and icon from one fresh GetReward call, so both follow the location as
 * it stands at that moment; the item and the next-value flag play no part.
 */
#include "economy/investor/additional_investor_reward_extension.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "economy/investor/i_investor_manager.h"
#include "economy/wallet/currency_amount.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"

namespace cr {

DESCRIBE(AdditionalInvestorRewardExtension) {}

void AdditionalInvestorRewardExtension::GetInfo(const InventoryItem* /*item*/, bool /*includeNextValue*/,
                                                std::string& text, const Sprite*& icon) const {
    const std::shared_ptr<CurrencyAmount> reward = _investorManager->GetReward();
    const std::string amount = reward ? CurrencyFormatter::ToShortCurrency(reward->Value) : "-";
    text = Format(Translate("Effects/AdditionalInvestorReward"), amount);
    // A currency may lack the MainIcon part: the icon is then null while the amount is still
    // shown.
    const auto* mainIcon = reward ? reward->GetConfig().TryGet<parts::MainIcon>() : nullptr;
    icon = mainIcon ? mainIcon->Value : nullptr;
}

}  // namespace cr
