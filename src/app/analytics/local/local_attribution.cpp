/*
 * Plays the part of an attribution service by appending its events to the analytics journal.
 * Initialize stores the listener, which Start then answers with a fixed install text; a Start that
 * comes first finds no listener and tells nobody. Entries carry the customer user id as it is at
 * the time of the call.
 */
#include "app/analytics/local/local_attribution.h"

#include "app/analytics/local/analytics_journal.h"
#include "engine/core/log.h"

namespace cr {
namespace {

Json::Members ToMembers(const OrderedMap<std::string, std::string>& values) {
    return {values.begin(), values.end()};
}

}  // namespace

void LocalAttribution::Initialize(std::string devKey, std::string appId, IConversionListener* listener) {
    _devKey = std::move(devKey);
    _appId = std::move(appId);
    _listener = listener;
    Trace("initialized for " + _appId);
}

void LocalAttribution::Start() {
    Trace("started");
    // The listener runs inside this call, so whatever it uses must be ready before Start.
    if (_listener) {
        _listener->OnConversionDataSuccess(OrganicInstall);
    }
}

void LocalAttribution::SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) const {
    AppendToAnalyticsJournal(ServiceName, _customerUserId, name, ToMembers(values));
    Trace("sent " + name);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const OrderedMap<std::string, std::string>& extra) const {
    Json::Members parameters{{"monetization_network", revenue.MonetizationNetwork},
                             {"mediation_network", revenue.MediationNetwork},
                             {"currency", revenue.Currency},
                             {"revenue", revenue.Revenue}};
    // Extras follow the four fixed members. They are appended without a check for equal keys, so
    // an extra "currency" would be a second entry and not a replacement.
    for (const auto& [key, value] : extra) {
        parameters.emplace_back(key, value);
    }
    AppendToAnalyticsJournal(ServiceName, _customerUserId, "ad_revenue", parameters);
    Trace("logged ad revenue");
}

void LocalAttribution::Log(const std::string& tag, const std::string& data) {
    cr::Log::Info("Attribution " + tag + ": " + data);
}

void LocalAttribution::Trace(const std::string& what) const {
    if (_isDebug) {
        Log("debug", what);
    }
}

}  // namespace cr
