/*
 * Asks the configured pages at start and again at intervals, and raises ConnectionStateChanged
 * when the outcome flips. One page that answers with success is enough.
 */
#include "app/online/internet_connection_manager.h"

#include "app/configs/i_config_provider.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "engine/net/http.h"

namespace cr {

DESCRIBE(InternetConnectionConfig) {
    FIELD(Addresses);
}

void InternetConnectionManager::Initialize() {
    _addresses = GetConfig<InternetConnectionConfig>().Addresses;
    Probe();
}

void InternetConnectionManager::Tick() {
    _sinceProbe += DeltaTime();
    if (!_addresses.empty() && _sinceProbe > Interval) {
        Probe();
    }
}

Task<> InternetConnectionManager::Probe() {
    // Reset before the requests, so the interval runs from the start of a probe, however long the
    // answers take.
    _sinceProbe = 0;
    std::vector<Task<HttpResponse>> requests;
    for (const std::string& address : _addresses) {
        requests.push_back(HttpGet(address));
    }
    bool isConnected = requests.empty();
    for (const Task<HttpResponse>& request : requests) {
        const HttpResponse response = co_await request;
        isConnected = isConnected || response.IsSuccess();
    }
    // The field changes before the event, so listeners read the new state. It starts false, so a
    // failed first probe raises nothing.
    if (std::exchange(_isConnected, isConnected) != isConnected) {
        Log::Info(isConnected ? "Internet connection restored" : "Internet connection lost");
        ConnectionStateChanged.Invoke();
    }
}

}  // namespace cr
