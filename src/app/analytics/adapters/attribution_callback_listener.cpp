/*
 * Writes the four kinds of answer from the attribution service to that service's log, with the
 * received text unchanged. The label is all that tells a success from a failure there, so the four
 * must stay different.
 */
#include "app/analytics/adapters/attribution_callback_listener.h"

#include "app/analytics/local/local_attribution.h"

namespace cr {

DESCRIBE(AttributionCallbackListener) {}

void AttributionCallbackListener::OnConversionDataSuccess(const std::string& data) {
    LocalAttribution::Log("conversion_data", data);
}

void AttributionCallbackListener::OnConversionDataFail(const std::string& error) {
    LocalAttribution::Log("conversion_data_failed", error);
}

void AttributionCallbackListener::OnAppOpenAttribution(const std::string& data) {
    LocalAttribution::Log("app_open_attribution", data);
}

void AttributionCallbackListener::OnAppOpenAttributionFailure(const std::string& error) {
    LocalAttribution::Log("app_open_attribution_failed", error);
}

}  // namespace cr
