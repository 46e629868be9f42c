#include "windows/quests/quests_window.h"

#include "economy/location/i_location_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/canvas_tweens.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/model/quest.h"
#include "windows/quests/master_quest_block.h"
#include "windows/quests/quest_view.h"

namespace cr {

DESCRIBE(QuestsWindow) {
    FIELD(_questViewParent);
    FIELD(_questViewTemplate);
    FIELD(questsCanvasGroup);
    FIELD(masterQuestBlock);
}

void QuestsWindow::Initialize() {
    const bool isFirstLocation = _locationManager->CurrentLocationIndex() == 0;
    masterQuestBlock->GetObject().SetActive(isFirstLocation);
    if (isFirstLocation) {
        masterQuestBlock->Init();
    }
    questsCanvasGroup->SetAlpha(0);
    TweenAlpha(questsCanvasGroup, 1, 0.3f).SetEase(Ease::InCirc).SetDelay(0.1f).AddTo(_disposable);

    _generalQuestsManager->QuestProgressChangedAction().AddListener(this, &QuestsWindow::Sort).AddTo(_disposable);
    _generalQuestsManager->QuestConditionsMetAction().AddListener(this, &QuestsWindow::Sort).AddTo(_disposable);
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, &QuestsWindow::OnQuestRewardReceived)
        .AddTo(_disposable);
    CreateRows();
    Sort();
}

void QuestsWindow::OnDispose() {
    _views.clear();
}

void QuestsWindow::CreateRows() {
    for (const auto& quest : _mainQuestsManager->ActiveQuests()) {
        if (_views.contains(quest.get())) {
            continue;
        }
        QuestView& row = Instantiate(*_questViewTemplate, _questViewParent.Get());
        row.GetObject().SetName("QuestView_" + quest->Id());
        row.Construct(quest, _disposable, [this] { HardClose(); });
        row.PlayAppearanceAnimation();
        _views[quest.get()] = row;
    }
}

void QuestsWindow::Sort() {
    if (!_sortingAllowed || _views.empty()) {
        return;
    }
    // Each pass moves its rows to the top in turn: the reached quests end up first, each group in the managers'
    // order reversed.
    for (const bool isMet : {false, true}) {
        for (const auto& quest : _mainQuestsManager->ActiveQuests()) {
            const auto found = _views.find(quest.get());
            if (found != _views.end() && found->second && quest->IsConditionsMet() == isMet) {
                found->second->GetObject().SetAsFirstSibling();
            }
        }
    }
}

void QuestsWindow::OnQuestRewardReceived(Quest<>* quest) {
    if (_views.contains(quest)) {
        RemoveRow(quest);
    }
}

Task<> QuestsWindow::RemoveRow(Quest<>* quest) {
    Handle<QuestView> row = _views[quest];
    _views.erase(quest);
    _sortingAllowed = false;
    co_await row->PlayDisappearanceAnimation();
    _sortingAllowed = true;
    Destroy(&row->GetObject());
    CreateRows();
    Sort();
}

}  // namespace cr
