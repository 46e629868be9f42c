#pragma once

#include <string>

#include "app/analytics/adapters/attribution_adapter.h"
#include "app/analytics/adapters/attribution_callback_listener.h"
#include "app/analytics/adapters/product_analytics_adapter.h"
#include "app/analytics/adapters/social_events_adapter.h"
#include "app/analytics/analytics_manager.h"
#include "app/online/application_identity_manager.h"
#include "engine/content/content.h"
#include "engine/services/container.h"

namespace cr {

// The analytics of the game as its table of services binds them, for a test that reads what they write. Add the
// configs to the content before it loads; bind them after the clock.
struct AnalyticsServices {
    static constexpr const char* ConfigsPath = "configs/analytics_services.jsonc";
    static constexpr const char* Configs = R"({ "$assets": {
        "product_analytics": { "$type": "ProductAnalyticsConfig", "ApiKey": "test" },
        "attribution": { "$type": "AttributionConfig", "DevKey": "test", "AppID": "test" } } })";

    static void AddConfigs(Content& content) { content.AddFile(ConfigsPath, Configs); }
    static void Bind(Container& services) {
        services.Bind<ApplicationIdentityManager>();
        SceneObject& listener = SceneObject::Create("AttributionCallbackListener");
        listener.KeepAcrossScenes();
        services.BindInstance(listener.AddComponent<AttributionCallbackListener>());
        services.Bind<ProductAnalyticsAdapter>();
        services.Bind<SocialEventsAdapter>();
        services.Bind<AttributionAdapter>();
        services.Bind<AnalyticsManager>();
    }
};

}  // namespace cr
