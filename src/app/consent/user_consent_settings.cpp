#include "app/consent/user_consent_settings.h"

#include "app/consent/consent_popup.h"
#include "app/consent/consent_steps.h"

namespace cr {

DESCRIBE(UserConsentSettings) {
    FIELD(settingsId).Required();
    FIELD(termsLink).Required();
    FIELD(privacyLink).Required();
    FIELD(consentPopup).Required();
    FIELD(supportedCountryCodes);
    FIELD(initStep).Required();
    FIELD(settingsCmpStep);
    FIELD(steps);
}

}  // namespace cr
