/*
 * Counts quests with a waiting reward and writes provided values into labels. Four quest events
 * trigger a recount, the provider then announces a change, and the binding reads the value again
 * and shows it.
 */
#include "windows/quests/text_label_binding.h"

#include "engine/canvas/graphics/label.h"
#include "quests/model/quest.h"
#include "quests/model/quests_collection.h"

namespace cr {

DESCRIBE(QuestConditionMetCount) {
    FIELD(questsCollections);
}

DESCRIBE(TextLabelBinding) {
    FIELD(Provider).Required();
}

DESCRIBE(TextLabelTextBinding) {}

void QuestConditionMetCount::OnInjected() {
    _generalQuestsManager->QuestActivatedAction().AddListener(this, &QuestConditionMetCount::Count).AddTo(_disposable);
    _generalQuestsManager->QuestProgressChangedAction()
        .AddListener(this, &QuestConditionMetCount::Count)
        .AddTo(_disposable);
    _generalQuestsManager->QuestConditionsMetAction()
        .AddListener(this, &QuestConditionMetCount::Count)
        .AddTo(_disposable);
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, &QuestConditionMetCount::Count)
        .AddTo(_disposable);
    // Gives the right number from the start, before any event arrives.
    Count();
}

void QuestConditionMetCount::Count() {
    // Counts from zero at each event, so no running total can drift; two collections with the same
    // category id would count its quests twice.
    int count = 0;
    for (const QuestsCollection* collection : questsCollections) {
        for (const auto& quest : _generalQuestsManager->GetActiveQuests(collection->OnlineConfigId)) {
            if (!quest->IsConditionsMet() || quest->IsRewardReceived()) {
                continue;
            }
            count += _generalQuestsManager->AreDependenciesRewarded(*quest->Config) ? 1 : 0;
        }
    }
    _count = count;
    // Raised even when the number stays the same.
    _changedAction.Invoke();
}

void TextLabelBinding::OnInjected() {
    // The provider is injected before the listener is added, so its first count is ready when the
    // label asks for it.
    Inject(Provider);
    Label = GetComponent<cr::Label>();
    // Ties the provider's life to the binding: destroying the component disposes it and ends its
    // quest subscriptions.
    _disposable.Add(Provider);
    Provider->ChangedAction().AddListener(this, &TextLabelBinding::OnDataChanged).WithInvoke().AddTo(_disposable);
}

void TextLabelTextBinding::OnDataChanged() {
    // Held in a local because the pointers from any_cast point into it; a value that is neither
    // int nor string leaves the label unchanged.
    const std::any value = Provider->Value();
    if (const int* number = std::any_cast<int>(&value)) {
        Label->SetText(std::to_string(*number));
    } else if (const std::string* text = std::any_cast<std::string>(&value)) {
        Label->SetText(*text);
    }
}

}  // namespace cr
