/*
 * Hands the stored identifier to onSuccess before returning, and never calls onError.
 */
#include "app/online/app_id_provider.h"

#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

void AppIdProvider::GetAppId(const AppIdProviderCallback& callback) {
    Host& host = Engine::Current().GetHost();
    // The seed is used only while the key is missing, so later calls read back the same text.
    if (!host.Preferences().HasKey(PreferencesKey)) {
        host.Preferences().SetString(PreferencesKey, std::to_string(host.Seed()));
    }
    callback.onSuccess(host.Preferences().GetString(PreferencesKey));
}

}  // namespace cr
