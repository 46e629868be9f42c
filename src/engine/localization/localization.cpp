/*
 * Reads all texts once, in the constructor, into a map from language to terms, and answers lookups
 * from it. A lookup tries the language asked for, or the current one, and then the default.
 */
#include "engine/localization/localization.h"

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace cr {

Localization::Localization() {
    for (const std::string& file : GameContent().Files("texts/")) {
        const std::vector<std::string> path = SplitText(file, '/');
        if (path.size() < 3 || !file.ends_with(".jsonc")) {
            throw ContentError(Format("content/{0}: expected texts/<language>/<name>.jsonc", file));
        }
        // Only the first letter is raised, so the folder "english" becomes "English", the spelling
        // that DefaultLanguage relies on.
        const std::string language = ToUpper(path[1].substr(0, 1)) + path[1].substr(1);
        const Json texts = Json::Parse(GameContent().ReadText(file), "content/" + file);
        for (const auto& [term, text] : texts.AsObject()) {
            // The files of a language share one map and emplace never overwrites, so a repeat in
            // another file is caught too.
            if (!_languages[language].emplace(term, text.AsString()).second) {
                text.Fail(Format("the term \"{0}\" already has a text in {1}", term, language));
            }
        }
    }
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const auto& [name, texts] : _languages) {
        names.push_back(name);
    }
    return names;
}

void Localization::SetCurrentLanguage(std::string_view language) {
    if (language != _currentLanguage && _languages.contains(language)) {
        // Stored before the event, so that listeners who translate anew get the new language.
        _currentLanguage = language;
        LanguageChanged.Invoke();
    }
}

const std::string* Localization::Find(std::string_view term, std::string_view language) const {
    const std::string* text = FindIn(language.empty() ? _currentLanguage : language, term);
    // Only a missing term falls back; an empty text counts as found.
    return text ? text : FindIn(DefaultLanguage, term);
}

const std::string* Localization::FindIn(std::string_view language, std::string_view term) const {
    const auto texts = _languages.find(language);
    if (texts == _languages.end()) {
        return nullptr;
    }
    const auto text = texts->second.find(term);
    return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace cr
