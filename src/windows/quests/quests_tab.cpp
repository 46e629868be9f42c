/*
 * Gives a tab its place and subscription group, then shows its page on opening.
 */
#include "windows/quests/quests_tab.h"

#include "ui/widgets/stateful_buttons.h"
#include "windows/quests/quests_window.h"

namespace cr {

DESCRIBE(QuestsTab) {
    FIELD(questsWindow);
    FIELD(TabButton);
    FIELD(TabPage).Optional();
    FIELD(localizationKey).Required();
}

void QuestsTab::Initialize(int index, IGroupedDisposable& disposable) {
    Index = index;
    Disposable = &disposable;
    // Runs last, so that the derived tab already finds its index and group set.
    OnInitialize();
}

void QuestsTab::OnOpen() {
    Page().SetActive(true);
}

}  // namespace cr
