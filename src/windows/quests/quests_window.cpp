/*
 * Builds the tab list for the current location and switches between tabs. Waking adds the one
 * achievements tab that fits, initializing wires each button to its index, and every switch first
 * resets all tabs and then opens the chosen one.
 */
#include "windows/quests/quests_window.h"

#include "economy/location/i_location_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/localization/localized_string.h"
#include "ui/widgets/stateful_buttons.h"
#include "windows/quests/achievements_tab.h"
#include "windows/quests/quests_tab.h"

namespace cr {

DESCRIBE(QuestsWindow) {
    FIELD(titleLabel);
    FIELD(tabs);
    FIELD(firstTab);
    FIELD(secondTab);
    FIELD(timerObject);
}

void QuestsWindow::OnAwake() {
    const bool isFirstLocation = _locationManager->CurrentLocationIndex() == 0;
    Handle<AchievementsTab> kept = isFirstLocation ? firstTab : secondTab;
    Handle<AchievementsTab> dropped = isFirstLocation ? secondTab : firstTab;
    // Appended last, so the tabs set in the template keep their indices.
    tabs.push_back(Handle<QuestsTab>(kept.Get()));
    // Nothing is destroyed when the other tab is unset or both fields name the same one.
    if (dropped && dropped != kept) {
        dropped->Button().GetObject().SetActive(false);
        Destroy(&dropped->Button().GetObject());
        Destroy(&dropped->GetObject());
    }
}

void QuestsWindow::Initialize(const Payload& payload) {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        tabs[i]->Initialize(i, _disposable);
        // The index is captured by value, as the loop variable is gone by the time of a click.
        tabs[i]->Button().Button().Clicked.AddListener(this, [this, i] { ChangeBlock(i); }).AddTo(_disposable);
    }
    ChangeBlock(payload.TabIndex);
}

void QuestsWindow::ChangeBlock(int index) {
    for (const auto& tab : tabs) {
        tab->Page().SetActive(false);
        tab->Button().SetState(tab->IsAvailable() ? TabButtonState::Active : TabButtonState::Locked);
    }
    // Hidden before the chosen tab opens, which leaves that tab free to show it again.
    timerObject->SetActive(false);
    // With three tabs, index 3 or -1 stops here, as does a locked tab; the title then keeps its
    // former text.
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[index]->IsAvailable()) {
        return;
    }
    QuestsTab& chosen = *tabs[index];
    chosen.Button().SetState(TabButtonState::Pressed);
    chosen.OnOpen();
    titleLabel->SetText(Translate(chosen.LocalizationKey()));
}

}  // namespace cr
