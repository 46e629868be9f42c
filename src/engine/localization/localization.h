#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/localization/localized_string.h"

namespace cr {

// The game's texts. Each file in content/texts/<language>/ maps terms to texts, and the folder "english" is the
// language "English". What another language lacks is shown in English. Most code needs only Translate.
class Localization final : public EngineSystem {
public:
    static constexpr std::string_view DefaultLanguage = "English";

    // Reads the texts. Throws ContentError for a term that a language has twice.
    Localization();

    // In alphabetical order.
    std::vector<std::string> Languages() const;
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    // A language that is not in the list is ignored.
    void SetCurrentLanguage(std::string_view language);
    DisposableAction<> LanguageChanged;

    // Null for an unknown term. Without a language, the current one is meant.
    const std::string* Find(std::string_view term, std::string_view language = {}) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    const std::string* FindIn(std::string_view language, std::string_view term) const;

    std::map<std::string, Texts, std::less<>> _languages;
    std::string _currentLanguage{DefaultLanguage};
};

}  // namespace cr
