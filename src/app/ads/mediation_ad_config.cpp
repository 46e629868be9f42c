/*
 * Lists the config's single field for reflection, under its own name.
 */
#include "app/ads/mediation_ad_config.h"

namespace cr {

DESCRIBE(MediationAdConfig) {
    FIELD(RewardedIdentifier);
}

}  // namespace cr
