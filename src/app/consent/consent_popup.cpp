/*
 * Fills the consent dialog's labels and wires its buttons while it is enabled. Accepting only sets
 * a flag: the popup does not close itself, so whoever opened it waits on IsAccepted and destroys
 * it. The listeners belong to _disposable, which OnDisabled disposes of.
 */
#include "app/consent/consent_popup.h"

#include "app/consent/user_consent_localization.h"
#include "app/consent/user_consent_manager.h"
#include "app/consent/user_consent_settings.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

DESCRIBE(ConsentPopup) {
    FIELD(_header);
    FIELD(_description);
    FIELD(_terms);
    FIELD(_termsButton);
    FIELD(_privacy);
    FIELD(_privacyButton);
    FIELD(_accept);
    FIELD(_acceptButton);
}

void ConsentPopup::Fill(const ConsentTexts& texts) {
    _header->SetText(texts.Header);
    _description->SetText(texts.Description);
    _terms->SetText(texts.TermsButton);
    _privacy->SetText(texts.PrivacyButton);
    _accept->SetText(texts.AcceptButton);
}

void ConsentPopup::OnEnabled() {
    _acceptButton->Clicked.AddListener(this, [this] { _isAccepted = true; }).AddTo(_disposable);
    // Makes the handler for both links. It holds a copy of the label's handle and reads the text
    // and the link at the click, so a later Fill also changes the document's title.
    const auto show = [](const Handle<Label>& title, std::string UserConsentSettings::* link) {
        return [title, link] {
            const UserConsentManager& manager = UserConsentManager::Instance();
            manager.ShowDocument(title->Text(), manager.Settings().*link);
        };
    };
    _termsButton->Clicked.AddListener(this, show(_terms, &UserConsentSettings::termsLink)).AddTo(_disposable);
    _privacyButton->Clicked.AddListener(this, show(_privacy, &UserConsentSettings::privacyLink)).AddTo(_disposable);
}

}  // namespace cr
