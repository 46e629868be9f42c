/*
 * Declares which fields of the ad service's config must be filled, and refuses an ad length of
 * zero or less.
 */
#include "app/ads/local/local_ad_mediation_config.h"

#include "app/ads/local/ad_debugger_panel.h"
#include "app/ads/local/rewarded_ad_card.h"

namespace cr {

DESCRIBE(LocalAdMediationConfig) {
    FIELD(Card).Required();
    FIELD(Duration);
    FIELD(MediationDebugger).Required();
    FIELD(AdContentDebugger).Required();
}

void LocalAdMediationConfig::Validate() const {
    // At 0 a card would count as watched as soon as it began.
    Require(Duration > 0, "An ad lasts some time");
}

}  // namespace cr
