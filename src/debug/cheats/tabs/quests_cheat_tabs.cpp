/*
 * Adds cheat buttons that carry a whole category of quests through to the claimed reward. A
 * template does the work, and two small tabs supply the name, the manager type and the list to
 * take from the location's config. The list is picked again at each change of location, and a
 * press walks it, starting, finishing and claiming as each quest needs.
 */
#include "debug/cheats/cheat_tab.h"
#include "economy/location/i_location_manager.h"
#include "engine/core/format.h"
#include "quests/managers/i_daily_quest_manager.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/model/all_quests_config.h"
#include "quests/model/daily_quests_config.h"
#include "quests/model/quest.h"
#include "quests/model/quests_collection.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

// One button per location entered in this run, "Complete All Level N", that finishes and pays every quest of one
// category manager of the location entered last.
template <class Manager>
class CompleteAllQuestsCheatTab : public CheatTab {
protected:
    virtual const QuestsCollection* CurrentCollection(const AllQuestsConfig& all) const = 0;

    void Initialize() override {
        // Called directly for the location already entered; the event below covers only the later
        // changes.
        CreateButtonCompleteAll();
        _locationManager->OnLocationIndexChanged.AddListener(this, &CompleteAllQuestsCheatTab::CreateButtonCompleteAll);
    }

private:
    void CreateButtonCompleteAll() {
        const AllQuestsConfig* all = AllQuestsConfig::Of(_locationManager->CurrentLocation());
        // The list may be null, and the button is added even so; CompleteAll then does nothing.
        // The choice is a virtual call, so this method must not be reached from a constructor.
        _collection = all ? CurrentCollection(*all) : nullptr;
        AddButton(Format("Complete All Level {0}", _locationManager->CurrentLocationIndex()),
                  [this] { CompleteAll(); });
    }

    void CompleteAll() {
        if (!_collection) {
            return;
        }
        for (const std::shared_ptr<QuestConfig<>>& config : *_collection) {
            // Quests already paid are passed over, so a second press does not claim them again.
            if (_generalQuestsManager->IsQuestRewardReceived(*config)) {
                continue;
            }
            std::shared_ptr<Quest<>> quest;
            // An active quest is looked up by id in the category's manager, and one not yet active
            // is created and started. If an active quest is not in that manager's list, the
            // pointer stays null and the quest is skipped below.
            if (_generalQuestsManager->IsQuestActive(*config)) {
                for (const auto& active : _manager->ActiveQuests()) {
                    if (active->Id() == config->Id) {
                        quest = active;
                        break;
                    }
                }
            } else {
                quest = _generalQuestsManager->CreateQuest(*config);
                _generalQuestsManager->StartQuest(quest);
            }
            if (!quest) {
                continue;
            }
            // The condition has to be met before the claim. It is forced only when still unmet, so
            // a goal reached in play is not announced again.
            if (!_generalQuestsManager->IsQuestConditionMet(*config)) {
                MakeQuestConditionMet(*quest);
            }
            quest->ClaimReward();
        }
    }

    // The goal counts as reached in memory, without a save, and the reach is announced.
    static void MakeQuestConditionMet(Quest<>& quest) { quest.CheatMakeConditionMet(); }

    Injected<IGeneralQuestsManager> _generalQuestsManager;
    // The template argument has to offer ActiveQuests(), with entries that convert to a shared
    // pointer to Quest<>.
    Injected<Manager> _manager;
    Injected<ILocationManager> _locationManager;
    const QuestsCollection* _collection = nullptr;
};

class MainQuestsCheatTab : public CompleteAllQuestsCheatTab<IMainQuestsManager> {
    REFLECTED(MainQuestsCheatTab, CheatTab)

public:
    std::string Name() const override { return "Main Quests"; }

private:
    // Gives null when the location has no config for main quests, which the base class accepts.
    const QuestsCollection* CurrentCollection(const AllQuestsConfig& all) const override {
        return all.MainQuestsConfig ? all.MainQuestsConfig->QuestsCollection : nullptr;
    }
};

DESCRIBE(MainQuestsCheatTab) {}

class DailyQuestsCheatTab : public CompleteAllQuestsCheatTab<IDailyQuestManager> {
    REFLECTED(DailyQuestsCheatTab, CheatTab)

public:
    std::string Name() const override { return "Daily Quests"; }

private:
    const QuestsCollection* CurrentCollection(const AllQuestsConfig& all) const override {
        return all.DailyQuestsConfig ? all.DailyQuestsConfig->QuestsCollection : nullptr;
    }
};

DESCRIBE(DailyQuestsCheatTab) {}

}  // namespace cr
