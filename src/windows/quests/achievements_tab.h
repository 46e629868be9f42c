#pragma once

#include "windows/quests/quests_tab.h"

namespace cr {

class IAchievementsQuestManager;
class ITutorialManager;
class QuestListView;

// The location's achievements, in a main and a side list. Looking at it clears the badge for new ones.
class AchievementsTab : public QuestsTab {
    REFLECTED(AchievementsTab, QuestsTab)

public:
    bool IsAvailable() const override { return true; }
    void OnOpen() override;

private:
    void OnInitialize() override;

    Handle<QuestListView> mainQuestListView;
    Handle<QuestListView> sideQuestListView;

    Injected<IAchievementsQuestManager> _achievementsQuestManager;
    Injected<ITutorialManager> _tutorialManager;
};

}  // namespace cr
