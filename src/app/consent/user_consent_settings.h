#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class BaseStep;
class ConsentPopup;
class InitStep;
class SettingsCmpStep;

// How the game asks for consent: the order of the steps, where the screens apply and what they show.
class UserConsentSettings : public Asset {
    REFLECTED(UserConsentSettings, Asset)

public:
    // Names the platform's own settings for this game.
    std::string settingsId;
    std::string termsLink;
    std::string privacyLink;
    Handle<ConsentPopup> consentPopup;
    // The countries, by code, whose players see the platform's screens.
    std::vector<std::string> supportedCountryCodes;

    std::shared_ptr<cr::InitStep> initStep;
    std::shared_ptr<cr::SettingsCmpStep> settingsCmpStep;
    // Run in order after the platform has started.
    std::vector<std::shared_ptr<BaseStep>> steps;
};

}  // namespace cr
