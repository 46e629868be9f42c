#include "app/online/application_identity_manager.h"

#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

void ApplicationIdentityManager::Initialize() {
    constexpr const char* Key = "install_id";
    Host& host = Engine::Current().GetHost();
    if (!host.Preferences().HasKey(Key)) {
        host.Preferences().SetString(Key, std::to_string(host.Seed()));
    }
    _userId = host.Preferences().GetString(Key);
    Log::Info("Application Id : " + _userId);
}

}  // namespace cr
