#include "windows/events/event_quest_panel.h"

#include "quests/model/quest.h"
#include "quests/registry/i_general_quests_manager.h"
#include "windows/quests/quest_view.h"

namespace cr {

DESCRIBE(EventQuestPanel) {
    FIELD(_questView);
}

void EventQuestPanel::OnEnabled() {
    _generalQuestsManager->CategorizedQuestActivatedAction(Category)
        .AddListener(this, &EventQuestPanel::OnQuestActivated)
        .AddTo(_disposable);
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, [this](Quest<void, void>*) { Refresh(); })
        .AddTo(_disposable);
    Refresh();
}

void EventQuestPanel::OnQuestActivated(Quest<void, void>* /*quest*/) {
    Refresh();
}

// The registry unregisters a claimed event quest from inside the claim, so the row waits for the next frame's look.
void EventQuestPanel::Refresh() {
    std::shared_ptr<Quest<void, void>> running;
    for (const auto& quest : _generalQuestsManager->GetActiveQuests(Category)) {
        if (!quest->IsRewardReceived()) {
            running = quest;
            break;
        }
    }
    _questView->GetObject().SetActive(running != nullptr);
    if (running && running.get() != _shown) {
        _questView->Construct(running, _disposable, [] {});
    }
    _shown = running.get();
}

}  // namespace cr
