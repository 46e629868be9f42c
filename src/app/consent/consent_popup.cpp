#include "app/consent/consent_popup.h"

#include "app/consent/user_consent_localization.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

DESCRIBE(ConsentPopup) {
    FIELD(_header);
    FIELD(_description);
    FIELD(_terms);
    FIELD(_termsLink);
    FIELD(_privacy);
    FIELD(_privacyLink);
    FIELD(_accept);
    FIELD(_acceptButton);
}

void ConsentPopup::Fill(const ConsentTexts& texts, const std::string& termsLink, const std::string& privacyLink) {
    _header->SetText(texts.Header);
    _description->SetText(texts.Description);
    _terms->SetText(texts.TermsButton);
    _termsLink->SetText(termsLink);
    _privacy->SetText(texts.PrivacyButton);
    _privacyLink->SetText(privacyLink);
    _accept->SetText(texts.AcceptButton);
}

void ConsentPopup::OnEnabled() {
    _acceptButton->Clicked.AddListener(this, [this] { _isAccepted = true; }).AddTo(_disposable);
}

}  // namespace cr
