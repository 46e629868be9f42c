/*
 * Writes what the adapters receive to the analytics journal, one entry for each call that gets
 * through. They differ in what they do first: one drops events until it is initialized, one turns
 * the values into text, and one passes everything on unchanged.
 */
#include "app/analytics/analytics_adapters.h"

#include "app/analytics/analytics_journal.h"

namespace cr {

void ProductAnalyticsAdapter::ReportEvent(const std::string& name, const Json::Members& parameters) {
    if (_isInitialized) {
        AppendToAnalyticsJournal(name, parameters);
    }
}

void AttributionAdapter::ReportEvent(const std::string& name, const Json::Members& parameters) {
    Json::Members texts;
    for (const auto& [key, value] : parameters) {
        // Strings stay without extra quotes, and true becomes "true". The list keeps the order of
        // the parameters and repeated keys.
        texts.emplace_back(key, value.IsString() ? value.AsString() : value.Dump());
    }
    AppendToAnalyticsJournal(name, texts);
}

void AttributionAdapter::SendAdRevenue(const AdInfo& adInfo) {
    if (adInfo.Revenue < 0) {
        return;
    }
    // The revenue stays a number here, unlike the event values above.
    AppendToAnalyticsJournal("ad_revenue", {{"network", adInfo.NetworkName},
                                            {"currency", "USD"},
                                            {"revenue", adInfo.Revenue},
                                            {"ad_unit", adInfo.AdUnitIdentifier},
                                            {"ad_type", adInfo.AdFormat},
                                            {"placement", adInfo.Placement}});
}

void SocialEventsAdapter::ReportEvent(const std::string& name, const Json::Members& parameters) {
    AppendToAnalyticsJournal(name, parameters);
}

}  // namespace cr
