/*
 * Picks the dialog's texts by an index into Languages, which starts at the first entry and moves
 * only when SetLanguage finds the code.
 */
#include "app/consent/user_consent_localization.h"

namespace cr {

DESCRIBE(ConsentTexts) {
    FIELD(LanguageCode);
    FIELD(Header);
    FIELD(Description);
    FIELD(TermsButton);
    FIELD(PrivacyButton);
    FIELD(AcceptButton);
    FIELD(IsRightToLeft);
}

DESCRIBE(UserConsentLocalization) {
    FIELD(Languages).Required();
}

void UserConsentLocalization::SetLanguage(const std::string& languageCode) {
    for (size_t index = 0; index < Languages.size(); ++index) {
        // The loop does not stop at a match, so of two entries with the same code the last one
        // wins.
        if (Languages[index].LanguageCode == languageCode) {
            _current = index;
        }
    }
}

const ConsentTexts& UserConsentLocalization::Current() const {
    // Throws on an empty list, which Validate rules out.
    return Languages.at(_current);
}

void UserConsentLocalization::Validate() const {
    Require(!Languages.empty(), "The consent dialog needs its texts in one language at least");
}

}  // namespace cr
