#include "windows/business/business_skip_pricing.h"

#include <cmath>

#include "app/formatters/time_formatter.h"
#include "economy/business/upgrade/business_upgrade_config.h"

namespace cr::BusinessSkipPricing {

double ProratedHardPrice(const BusinessLevelConfig& step, Duration remaining) {
    const CurrencyAmount& whole = step.SkipFromCurrencyPrice;
    if (!whole.Type || remaining <= Duration::Zero()) {
        return 0;
    }
    if (step.Time <= 0) {
        return std::ceil(static_cast<float>(whole.Value));
    }
    return std::ceil(static_cast<float>(whole.Value / step.Time * remaining.TotalSeconds()));
}

std::string RemainingTimeText(Duration remaining) {
    return remaining >= Duration::FromHours(1) ? TimeFormatter::ToShortTime(remaining)
                                               : TimeFormatter::ToFloatMinutes(remaining);
}

}  // namespace cr::BusinessSkipPricing
