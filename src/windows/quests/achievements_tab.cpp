/*
 * Binds the main and side achievement lists and keeps the badge in step with the manager's
 * notification flag, which opening the tab clears.
 */
#include "windows/quests/achievements_tab.h"

#include "quests/managers/i_achievements_quest_manager.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "windows/quests/quest_list_view.h"
#include "windows/quests/quests_window.h"

namespace cr {

DESCRIBE(AchievementsTab) {
    FIELD(mainQuestListView);
    FIELD(sideQuestListView);
    FIELD(newBadge);
}

void AchievementsTab::OnInitialize() {
    _achievementsQuestManager->OnNewNotificationChanged()
        .AddListener(this, &AchievementsTab::ShowBadge)
        .AddTo(*Disposable);
    // The listener reports later changes, so the present state is drawn once by hand. This comes
    // before the tutorial check, which leaves the badge working while the lists stay empty.
    ShowBadge();
    // A tutorial in progress keeps the lists empty for this opening.
    if (_tutorialManager->InProgress()) {
        return;
    }
    const auto close = [this] { Window().HardClose(); };
    mainQuestListView->Initialize(_achievementsQuestManager->MainQuestsCategory(), *Disposable, close);
    sideQuestListView->Initialize(_achievementsQuestManager->SideQuestsCategory(), *Disposable, close);
}

void AchievementsTab::ShowBadge() {
    newBadge->SetActive(_achievementsQuestManager->NeedViewNewNotification());
}

void AchievementsTab::OnOpen() {
    QuestsTab::OnOpen();
    // The badge is not touched here: it goes out when the manager reports the change to ShowBadge.
    _achievementsQuestManager->SetNeedViewNewNotification(false);
}

}  // namespace cr
