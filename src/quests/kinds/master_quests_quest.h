#pragma once

#include "quests/model/quest.h"

namespace cr {

class IMainQuestsManager;
class IReadOnlyMasterQuestManager;
class MasterQuestsData;
class MasterQuestsQuest;

// A milestone of the location: a number of main quest rewards.
class MasterQuestsConfig : public QuestConfig<MasterQuestsQuest, MasterQuestsData> {
    REFLECTED(MasterQuestsConfig, QuestConfig<MasterQuestsQuest, MasterQuestsData>)

public:
    MasterQuestsConfig() { SetLocalizationKey("Quests/MasterQuest"); }

    int MasterQuestCount = 0;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class MasterQuestsData : public QuestPersistentData {
    REFLECTED(MasterQuestsData, QuestPersistentData)

public:
    // Main quest rewards seen since the milestone started.
    int CountComplete = 0;
};

// Counts every main quest reward, but is reached only while it is the current milestone: the rewards beyond the
// earlier milestones' targets carry over to it.
class MasterQuestsQuest : public Quest<MasterQuestsConfig, MasterQuestsData> {
    REFLECTED(MasterQuestsQuest, Quest<MasterQuestsConfig, MasterQuestsData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override;
    std::string Current() const override;
    std::string Target() const override;
    // Main quest rewards toward this milestone.
    int Count() const;

private:
    bool EnsureConditionMet() override;
    void OnActivate() override;

    Injected<IMainQuestsManager> _mainQuestsManager;
    Injected<IReadOnlyMasterQuestManager> _masterQuestManager;
};

}  // namespace cr
