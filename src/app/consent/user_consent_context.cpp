/*
 * Keeps the lasting answers as integers in the host's preferences, where a value above zero means
 * yes. They are not cached, so each question reads the preferences again.
 */
#include "app/consent/user_consent_context.h"

#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

bool UserConsentContext::HasGdprAnswer() const {
    return Store().HasKey(GdprKey);
}

bool UserConsentContext::GdprConsent() const {
    return Store().GetInt(GdprKey) > 0;
}

void UserConsentContext::SetGdprConsent(bool consent) {
    if (consent) {
        Store().SetInt(GdprKey, 1);
    } else {
        // Writing 0 would still count as an answer in HasGdprAnswer, and GdprStep would skip the
        // dialog.
        Store().DeleteKey(GdprKey);
    }
}

bool UserConsentContext::IsAttAnswered() const {
    return Store().GetInt(AttKey) > 0;
}

bool UserConsentContext::WasCmpShownBefore() const {
    return Store().GetInt(CmpKey) > 0;
}

void UserConsentContext::SetCmpShown() {
    Store().SetInt(CmpKey, 1);
}

Preferences& UserConsentContext::Store() {
    return Engine::Current().GetHost().Preferences();
}

}  // namespace cr
