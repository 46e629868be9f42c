#pragma once

#include "app/analytics/local/i_conversion_listener.h"
#include "engine/core/ordered_map.h"
#include "engine/frame/engine.h"

namespace cr {

// The install-attribution service as it runs on this machine: one per game, like a library's static state. It writes
// events and ad revenue to the analytics journal, and knows every install as an organic one.
class LocalAttribution : public EngineSystem {
public:
    static constexpr const char* ServiceName = "attribution";
    // What the install data says of an install that no campaign brought.
    static constexpr const char* OrganicInstall = R"({"install":"organic"})";

    struct AdRevenue {
        std::string MonetizationNetwork;
        std::string MediationNetwork;
        std::string Currency;
        double Revenue = 0;
    };

    static LocalAttribution& Instance() { return System<LocalAttribution>(); }

    // In debug mode the service logs each call.
    void SetIsDebug(bool isDebug) { _isDebug = isDebug; }
    void SetCustomerUserId(std::string id) { _customerUserId = std::move(id); }
    // Without a listener, nobody hears of the install data.
    void Initialize(std::string devKey, std::string appId, IConversionListener* listener);
    // Hands the install data to the listener at once.
    void Start();
    void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) const;
    void LogAdRevenue(const AdRevenue& revenue, const OrderedMap<std::string, std::string>& extra) const;
    // The service's own log.
    static void Log(const std::string& tag, const std::string& data);

private:
    void Trace(const std::string& what) const;

    bool _isDebug = false;
    std::string _customerUserId;
    std::string _devKey;
    std::string _appId;
    Handle<IConversionListener> _listener;
};

}  // namespace cr
