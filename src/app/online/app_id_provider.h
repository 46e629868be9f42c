#pragma once

#include <functional>
#include <string>

namespace cr {

// Where an install-scoped identifier provider answers: exactly one of the two, perhaps later.
struct AppIdProviderCallback {
    std::function<void(const std::string& id)> onSuccess;
    // An empty message stands for one that the provider did not give.
    std::function<void(const std::string& message)> onError;
};

// The install identifier of this machine: made up at the first start and kept in the preferences. It answers at once.
class AppIdProvider {
public:
    static constexpr const char* PreferencesKey = "install_id";

    static void GetAppId(const AppIdProviderCallback& callback);
};

}  // namespace cr
