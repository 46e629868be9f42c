/*
 * Drives the one shared LocalAttribution instance: Initialize sets it up from the config and
 * starts it, and the sending methods turn their arguments into the texts and records that it
 * takes. They reach it through Instance(), not through a member, so SendAdRevenue can be static
 * and needs no adapter object.
 */
#include "app/analytics/adapters/attribution_adapter.h"

#include "app/analytics/adapters/attribution_callback_listener.h"
#include "app/analytics/adapters/attribution_config.h"
#include "app/analytics/local/local_attribution.h"
#include "app/configs/i_config_provider.h"
#include "app/online/i_application_identity_manager.h"
#include "engine/core/log.h"

namespace cr {

void AttributionAdapter::Initialize() {
    _config = &_configProvider->Get<AttributionConfig>();
    LocalAttribution& service = LocalAttribution::Instance();
    // The debug flag and the user id are set before Initialize and Start, so the service has both
    // when it starts.
    service.SetIsDebug(_config->IsDebug);
    service.SetCustomerUserId(_applicationIdentityManager->UserId());
    service.Initialize(_config->DevKey, _config->AppID,
                       _config->GetConversionData ? &*_attributionCallbackListener : nullptr);
    service.Start();
    _isInitialized = true;
    Log::Info("Attribution is initialized");
}

void AttributionAdapter::ReportEvent(const std::string& name, const Json::Members& parameters) {
    OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : parameters) {
        // A string goes as it is, because Dump would put it in quotes; the number 3 becomes "3".
        // If a key comes twice, its last value wins.
        texts.insert_or_assign(key, value.IsString() ? value.AsString() : value.Dump());
    }
    LocalAttribution::Instance().SendEvent(name, texts);
}

void AttributionAdapter::SendAdRevenue(const AdInfo& adInfo) {
    // Zero is a known revenue and still goes out.
    if (adInfo.Revenue < 0) {
        return;
    }
    const OrderedMap<std::string, std::string> extra{
        {"ad_unit", adInfo.AdUnitIdentifier}, {"ad_type", adInfo.AdFormat}, {"placement", adInfo.Placement}};
    LocalAttribution::Instance().LogAdRevenue({.MonetizationNetwork = adInfo.NetworkName,
                                               .MediationNetwork = MediationNetwork,
                                               .Currency = "USD",
                                               .Revenue = adInfo.Revenue},
                                              extra);
}

}  // namespace cr
