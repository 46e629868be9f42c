/*
 * Lists the product analytics settings for reflection, each under its member's name.
 */
#include "app/analytics/adapters/product_analytics_config.h"

namespace cr {

DESCRIBE(ProductAnalyticsConfig) {
    FIELD(ApiKey);
    FIELD(ExceptionsReporting);
    FIELD(SessionTimeoutSec);
    FIELD(LocationTracking);
    FIELD(Logs);
    FIELD(StatisticsSending);
}

}  // namespace cr
