/*
 * Appends one app event to the analytics journal, working on a copy of the caller's parameters.
 */
#include "app/analytics/local/local_social_events.h"

#include "app/analytics/local/analytics_journal.h"

namespace cr {

void LocalSocialEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                    const Json::Members& parameters) const {
    Json::Members members = parameters;
    // A value of 0 is still written; only an absent one is left out.
    if (valueToSum) {
        members.emplace_back("value_to_sum", *valueToSum);
    }
    AppendToAnalyticsJournal(ServiceName, "", name, members);
}

}  // namespace cr
