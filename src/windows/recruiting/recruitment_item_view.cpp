/*
 * Fills one row of the odds. The chance is written first and needs no reward, while the amount and
 * the pictures come from the reward and its config.
 */
#include "windows/recruiting/recruitment_item_view.h"

#include "app/configs/composite_config.h"
#include "app/configs/config_parts.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "meta/rewards/i_reward.h"

namespace cr {

DESCRIBE(RecruitmentItemView) {
    FIELD(_valueText);
    FIELD(_amountText);
    FIELD(_backImage);
    FIELD(_iconImage);
}

void RecruitmentItemView::Init(const std::shared_ptr<IReward>& reward, double probability) {
    // The number is printed unscaled, so callers pass percent: 25 reads as "25%", 0.25 as "0.25%".
    _valueText->SetText(Format("{0}%", probability));
    if (!reward) {
        return;
    }
    _amountText->SetText("x" + reward->ToString());
    const CompositeConfig& config = reward->GetConfig();
    const auto* icon = config.TryGet<parts::MainIcon>();
    // Leaving here keeps the template's plate as well as its icon, since the plate is set last.
    if (!icon) {
        Log::Error(Format("<color=red>Not find {0}</color>", reward->ToString()));
        return;
    }
    _iconImage->SetSprite(icon->Value);
    // The plate is the template's own where the reward names none.
    if (const auto* back = config.TryGet<parts::RewardBackIcon>()) {
        _backImage->SetSprite(back->Value);
    }
}

}  // namespace cr
