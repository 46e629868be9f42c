/*
 * Declares the registry that holds running quests by category and saved records by id, and passes
 * each quest event on twice, first to the listeners of all quests and then to those of its
 * category. The maps by category fill on demand, so a caller may subscribe to a category before it
 * has any quest. Because std::map does not move its elements and these entries are not erased, the
 * references handed out stay valid as categories are added.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/services/container.h"
#include "quests/model/quest.h"

namespace cr {

class GeneralQuestsConfig;
class IAnalyticsManager;
class IAudioManager;
class IConfigProvider;
class ILocationManager;
class IObjectCreator;
class IQuestsFactory;

// The registry of running quests. Ids are unique over all categories: subscriptions and records are kept by id.
class GeneralQuestsManager : public Object, public IGeneralQuestsManager, public IInitializableSync, public ITickable {
public:
    // Names the saved count; with another key, counts already stored would no longer be found.
    static constexpr const char* SAVE_KEY = "GeneralQuestManager";

    struct PersistentData {
        RECORD(PersistentData)

        int QuestFinishNumber = 0;
    };

    void Initialize() override;
    void Activate(int level, bool isNewLevel) override;
    int QuestFinishNumber() const override { return _data->QuestFinishNumber; }

    const QuestAction& QuestActivatedAction() const override { return _activated; }
    const QuestAction& QuestProgressChangedAction() const override { return _progressChanged; }
    const QuestAction& QuestConditionsMetAction() const override { return _conditionsMet; }
    const QuestAction& QuestRewardReceivedAction() const override { return _rewardReceived; }
    // Creates the category's action on first request, so a listener can come before the first
    // quest. The other three categorized getters work the same way.
    const QuestAction& CategorizedQuestActivatedAction(const std::string& category) override {
        return _categorizedActivated[category];
    }
    const QuestAction& CategorizedQuestProgressChangedAction(const std::string& category) override {
        return _categorizedProgressChanged[category];
    }
    const QuestAction& CategorizedQuestConditionsMetAction(const std::string& category) override {
        return _categorizedConditionsMet[category];
    }
    const QuestAction& CategorizedQuestRewardReceivedAction(const std::string& category) override {
        return _categorizedRewardReceived[category];
    }

    // This is the live list, not a copy: it changes as quests are registered and deactivated. Copy
    // it before looping if the loop can cause either.
    const QuestList& GetActiveQuests(const std::string& category) override { return _activeQuests[category]; }
    void StartQuest(const std::shared_ptr<Quest<>>& quest) override;
    void ActivateQuest(const std::shared_ptr<Quest<>>& quest) override;
    void DeactivateQuest(const std::shared_ptr<Quest<>>& quest) override;
    void DeactivateAllQuestsInCategory(const std::string& category) override;

    bool IsQuestRewardReceived(const QuestConfig<>& config) override;
    bool AreDependenciesRewarded(const QuestConfig<>& config) override;
    bool IsQuestActive(const QuestConfig<>& config) override;
    bool IsQuestConditionMet(const QuestConfig<>& config) override;
    // Does nothing when the id is already cached or when the saves hold no record for it.
    void CacheQuestPersistentData(const QuestConfig<>& config) override;
    void CacheQuestPersistentData(const std::string& id, std::shared_ptr<QuestPersistentData> data) override;

    std::shared_ptr<Quest<>> CreateQuest(const QuestConfig<>& config) override;
    void DeleteQuestData(const std::string& category, const std::string& id) override;

    // Advances the running time of every registered quest.
    void Tick() override;

private:
    // A new count; the quests' subscriptions are kept, as their quests still run.
    void Reset();
    // Replaces the previous location's wait.
    void WaitForActivation(const GeneralQuestsConfig* config);

    void OnQuestProgressChanged(Quest<>* quest);
    // Does more than relay, unlike its two neighbours: it also counts, saves, reports and plays
    // the sound.
    void OnQuestConditionsMet(Quest<>* quest);
    void OnQuestRewardReceived(Quest<>* quest);

    QuestAction _activated;
    QuestAction _progressChanged;
    QuestAction _conditionsMet;
    QuestAction _rewardReceived;
    // Keyed by category. An event in a category nobody listens to simply creates an action without
    // listeners.
    std::map<std::string, QuestAction> _categorizedActivated;
    std::map<std::string, QuestAction> _categorizedProgressChanged;
    std::map<std::string, QuestAction> _categorizedConditionsMet;
    std::map<std::string, QuestAction> _categorizedRewardReceived;

    // Records by quest id. An id that is absent has either not been asked about or has no saved
    // record, and both read as not met and not rewarded.
    std::map<std::string, std::shared_ptr<QuestPersistentData>> _questData;
    // Owns the running quests. A category keeps its entry when its last quest goes, so a reference
    // from GetActiveQuests then shows an empty list.
    std::map<std::string, QuestList> _activeQuests;
    // One group per running quest, by id; disposing it ends the three subscriptions made in
    // ActivateQuest.
    std::map<std::string, std::shared_ptr<CompositeDisposable>> _questSubscriptions;
    // The wait for the location's condition; null when the latest location needed none.
    std::shared_ptr<CompositeDisposable> _activationDisposable;
    // Decides only whether the sound of a met goal is played. Quests run and are counted either
    // way.
    bool _isActive = false;
    Saved<PersistentData> _data;

    Injected<IObjectCreator> _objectCreator;
    Injected<IConfigProvider> _configProvider;
    Injected<IProgressManager> _progressManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IAudioManager> _audioManager;
    Injected<IQuestsFactory> _questsFactory;
    Injected<ILocationManager> _locationManager;
};

}  // namespace cr
