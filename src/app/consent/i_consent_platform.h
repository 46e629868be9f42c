#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace cr {

// The player's answer for one service that handles personal data.
struct ServiceConsent {
    RECORD(ServiceConsent)

    std::string Service;
    bool IsGranted = false;
};

// What the consent platform knows once it has started.
struct ConsentReadyStatus {
    bool ShouldCollectConsent = false;
    // Upper or lower case; empty where the player could not be located.
    std::string CountryCode;
    std::vector<ServiceConsent> ServiceConsents;
};

// The service that asks for consent per service, where the law of the player's country wants it.
class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;

    // Ends when the platform is ready or has failed; Status or Error tells which.
    virtual Task<> Start(std::string settingsId) = 0;
    virtual const std::optional<ConsentReadyStatus>& Status() const = 0;
    virtual const std::optional<std::string>& Error() const = 0;

    // Each ends with the consents that the player gave.
    virtual Task<std::vector<ServiceConsent>> ShowFirstLayer() = 0;
    virtual Task<std::vector<ServiceConsent>> ShowSettings() = 0;
};

}  // namespace cr
