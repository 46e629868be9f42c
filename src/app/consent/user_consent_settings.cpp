/*
 * Describes the consent settings to the content loader and checks their two links. IsWebAddress
 * makes the same choice here as in UserConsentManager::ShowDocument, between the browser and a
 * content file.
 */
#include "app/consent/user_consent_settings.h"

#include "app/consent/consent_popup.h"
#include "app/consent/consent_steps.h"
#include "app/consent/document_popup.h"
#include "engine/core/format.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(UserConsentSettings) {
    FIELD(settingsId).Required();
    FIELD(termsLink).Required();
    FIELD(privacyLink).Required();
    FIELD(consentPopup).Required();
    FIELD(documentPopup).Required();
    FIELD(supportedCountryCodes);
    FIELD(initStep).Required();
    // May be absent; ShowCmpFromSettings then does nothing.
    FIELD(settingsCmpStep);
    FIELD(steps);
}

bool IsWebAddress(std::string_view link) {
    // The comparison is case-sensitive, so a scheme in capitals is taken for a content file.
    return link.starts_with("https://") || link.starts_with("http://");
}

void UserConsentSettings::Validate() const {
    for (const std::string* link : {&termsLink, &privacyLink}) {
        const std::vector<std::string> files = GameContent().Files(*link);
        // The listing must hold the link itself; finding other files is not enough.
        Require(IsWebAddress(*link) || std::ranges::find(files, *link) != files.end(),
                Format("{0}: content/{1} is not there", ToString(), *link));
    }
}

}  // namespace cr
