/*
 * Offers one button per language and keeps the last choice in the progress store. At start a
 * stored choice is applied to the texts; without one, the language in use is stored instead. A
 * press changes the live language first, then the record in memory, then the save.
 */
#include "app/saves/i_progress_manager.h"
#include "debug/cheats/cheat_tab.h"
#include "engine/localization/localization.h"

namespace cr {

// The language of the texts. The choice is kept, and applied again at each start of a developer's build.
class LanguageCheatTab : public CheatTab {
    REFLECTED(LanguageCheatTab, CheatTab)

public:
    struct PersistentData {
        RECORD(PersistentData)

        std::string Language;
    };

    std::string Name() const override { return "Language"; }

    void Initialize() override {
        Localization& texts = System<Localization>();
        _persistentData = _progressManager->TryGet<PersistentData>(Name());
        if (_persistentData) {
            texts.SetCurrentLanguage(_persistentData->Language);
        } else {
            _persistentData = std::make_shared<PersistentData>(PersistentData{texts.CurrentLanguage()});
            // The tab's name is also the storage key, so a new title would leave an earlier choice
            // unfound.
            _progressManager->Set(Name(), _persistentData);
            _progressManager->Save(Name());
        }
        for (const std::string& language : texts.Languages()) {
            // The capture copies the string, so the button does not depend on the loop's reference
            // after Initialize ends.
            AddButton(language, [this, language] {
                System<Localization>().SetCurrentLanguage(language);
                _persistentData->Language = language;
                _progressManager->Set(Name(), _persistentData);
                _progressManager->Save(Name());
            });
        }
    }

private:
    Injected<IProgressManager> _progressManager;
    std::shared_ptr<PersistentData> _persistentData;
};

DESCRIBE(LanguageCheatTab) {}

DESCRIBE(LanguageCheatTab::PersistentData) {
    FIELD(Language);
}

}  // namespace cr
