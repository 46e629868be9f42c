#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace cr {

// The consent dialog's texts in one language.
struct ConsentTexts {
    RECORD(ConsentTexts)

    // As the player's settings name it: "en", "ar".
    std::string LanguageCode;
    std::string Header;
    std::string Description;
    std::string TermsButton;
    std::string PrivacyButton;
    std::string AcceptButton;
    bool IsRightToLeft = false;
};

// The consent dialog in every language that it is written in. The first is the default.
class UserConsentLocalization : public Asset {
    REFLECTED(UserConsentLocalization, Asset)

public:
    std::vector<ConsentTexts> Languages;

    // An unknown code leaves the language as it is.
    void SetLanguage(const std::string& languageCode);
    const ConsentTexts& Current() const;

    void Validate() const override;

private:
    size_t _current = 0;
};

}  // namespace cr
