#pragma once

#include <vector>

#include "app/consent/i_consent_platform.h"
#include "engine/content/asset.h"

namespace cr {

class UserConsentLocalization;
class UserConsentSettings;

// The services that the game's own consent platform asks about, named by the settings identifier.
class ConsentPlatformConfig : public Asset {
    REFLECTED(ConsentPlatformConfig, Asset)

public:
    std::vector<std::string> Services;
};

// The consent platform that the game brings along. It asks with the game's own dialog, where accepting grants every
// service, and keeps the answers in the preferences. It cannot tell where the player is, so it gives no country.
class LocalConsentPlatform : public Object, public IConsentPlatform {
public:
    static constexpr const char* AnswersKey = "conscmpservices";

    LocalConsentPlatform(const UserConsentSettings& settings, UserConsentLocalization& localization)
        : _settings(settings), _localization(localization) {}

    Task<> Start(std::string settingsId) override;
    const std::optional<ConsentReadyStatus>& Status() const override { return _status; }
    const std::optional<std::string>& Error() const override { return _error; }

    Task<std::vector<ServiceConsent>> ShowFirstLayer() override { return Ask(); }
    Task<std::vector<ServiceConsent>> ShowSettings() override { return Ask(); }

private:
    Task<std::vector<ServiceConsent>> Ask();

    const UserConsentSettings& _settings;
    UserConsentLocalization& _localization;
    const ConsentPlatformConfig* _config = nullptr;
    std::optional<ConsentReadyStatus> _status;
    std::optional<std::string> _error;
};

}  // namespace cr
