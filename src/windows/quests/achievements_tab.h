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
    void ShowBadge();

    Handle<QuestListView> mainQuestListView;
    Handle<QuestListView> sideQuestListView;
    // On the tab's button while there are achievements the player has not looked at.
    Handle<SceneObject> newBadge;

    Injected<IAchievementsQuestManager> _achievementsQuestManager;
    Injected<ITutorialManager> _tutorialManager;
};

}  // namespace cr
