#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class BaseStep;
class ConsentPopup;
class DocumentPopup;
class InitStep;
class SettingsCmpStep;

// True for an address that the system's browser opens, not a file of the content.
bool IsWebAddress(std::string_view link);

// How the game asks for consent: the order of the steps, where the screens apply and what they show.
class UserConsentSettings : public Asset {
    REFLECTED(UserConsentSettings, Asset)

public:
    // Names the platform's own settings for this game.
    std::string settingsId;
    // Each a text file of the content ("legal/terms.txt"), shown in documentPopup, or a web address, opened in the
    // system's browser.
    std::string termsLink;
    std::string privacyLink;
    Handle<ConsentPopup> consentPopup;
    Handle<DocumentPopup> documentPopup;
    // The countries, by code, whose players see the platform's screens.
    std::vector<std::string> supportedCountryCodes;

    std::shared_ptr<cr::InitStep> initStep;
    std::shared_ptr<cr::SettingsCmpStep> settingsCmpStep;
    // Run in order after the platform has started.
    std::vector<std::shared_ptr<BaseStep>> steps;

    // Every link names a file that the content holds, or a web address.
    void Validate() const override;
};

}  // namespace cr
