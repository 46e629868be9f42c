#include "windows/events/event_quest_panel.h"

#include "quests/managers/interactive_events_quests_manager.h"
#include "quests/model/quest.h"
#include "quests/registry/i_general_quests_manager.h"
#include "windows/quests/quest_view.h"

namespace cr {

DESCRIBE(EventQuestPanel) {
    FIELD(_questView);
}

void EventQuestPanel::OnEnabled() {
    _generalQuestsManager->CategorizedQuestActivatedAction(_eventsQuestsManager->Category())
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

// The registry still lists a quest whose reward is being claimed, so a claimed quest counts as gone.
void EventQuestPanel::Refresh() {
    std::shared_ptr<Quest<void, void>> running;
    for (const auto& quest : _generalQuestsManager->GetActiveQuests(_eventsQuestsManager->Category())) {
        if (!quest->IsRewardReceived()) {
            running = quest;
            break;
        }
    }
    // The row is bound before it shows, as a row that shows a claimed quest hides itself.
    if (running && running.get() != _shown) {
        _questView->Construct(running, _disposable, [] {});
    }
    _questView->GetObject().SetActive(running != nullptr);
    _shown = running.get();
}

}  // namespace cr
