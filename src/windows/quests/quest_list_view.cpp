/*
 * Keeps one row per quest of a category in _views, in step with the quest manager. Each quest
 * notice runs BuildRows, which creates what is missing and binds the rows again, and then Sort. A
 * claimed quest's row plays its disappearance first, with sorting held back until it is gone. The
 * caller's disposable ends the list's subscriptions, while _rowsDisposable holds those of the
 * rows.
 */
#include "windows/quests/quest_list_view.h"

#include <set>

#include "engine/canvas/canvas_group.h"
#include "engine/tween/canvas_tweens.h"
#include "quests/model/quest.h"
#include "quests/registry/i_general_quests_manager.h"
#include "windows/quests/quest_view.h"

namespace cr {

DESCRIBE(QuestListView) {
    FIELD(_questViewTemplate);
    FIELD(parent);
    FIELD(canvasGroup);
    FIELD(limitCount);
    FIELD(maxCount);
}

void QuestListView::Initialize(std::string category, IGroupedDisposable& disposable,
                               std::function<void()> browseCallback) {
    _category = std::move(category);
    _browseCallback = std::move(browseCallback);
    BuildRows();
    const auto rebuild = [this] {
        BuildRows();
        Sort();
    };
    _generalQuestsManager->QuestProgressChangedAction().AddListener(this, rebuild).AddTo(disposable);
    _generalQuestsManager->QuestConditionsMetAction().AddListener(this, rebuild).AddTo(disposable);
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this,
                     [this](Quest<>* quest) {
                         // The claimed quest still has its row at this point, so it is bound once
                         // more and shows the claimed state before it is removed.
                         BuildRows();
                         OnQuestRewardReceived(quest);
                     })
        .AddTo(disposable);
    Sort();
    canvasGroup->SetAlpha(0);
    TweenAlpha(canvasGroup, 1, 0.3f).SetEase(Ease::InCirc).SetDelay(0.1f).AddTo(disposable);
}

void QuestListView::BuildRows() {
    // An unlimited list stops adding rows once it has made its first ones, while a limited one
    // tops itself up on each call. _isCreated is set only when a row is made, so a list that found
    // nothing tries again next time.
    if (!_isCreated || limitCount) {
        for (const auto& quest : _generalQuestsManager->GetActiveQuests(_category)) {
            if (_views.contains(quest.get()) || quest->IsRewardReceived()) {
                continue;
            }
            // Quests whose dependencies are not yet rewarded are passed over before the limit is
            // checked, so they take up no place.
            if (!_generalQuestsManager->AreDependenciesRewarded(*quest->Config)) {
                continue;
            }
            if (limitCount && static_cast<int>(_views.size()) >= maxCount) {
                break;
            }
            QuestView& row = Instantiate(*_questViewTemplate, parent.Get());
            row.GetObject().SetName("QuestView_" + quest->Id());
            _views[quest.get()] = row;
            _isCreated = true;
        }
    }
    // Every row is constructed again below, so its former subscriptions must go first or they
    // would pile up with each quest notice.
    _rowsDisposable.Dispose();
    for (const auto& quest : _generalQuestsManager->GetActiveQuests(_category)) {
        const auto found = _views.find(quest.get());
        if (found != _views.end() && found->second) {
            found->second->Construct(quest, _rowsDisposable, _browseCallback);
        }
    }
}

void QuestListView::Sort() {
    if (!_isSortingAllowed || _views.empty()) {
        return;
    }
    // Must precede the count below, which goes through the children in their new order. Within the
    // reached and the unreached group the lowest number comes first: 1, 2 (reached) and 3 become
    // 2, 1, 3.
    SortRowsByNumber(_generalQuestsManager->GetActiveQuests(_category), _views);
    if (limitCount) {
        std::set<const SceneObject*> rows;
        for (const auto& [quest, row] : _views) {
            if (row) {
                rows.insert(&row->GetObject());
            }
        }
        int shown = 0;
        for (SceneObject* child : parent->GetObject().Children()) {
            if (rows.contains(child)) {
                // Only quest rows are counted, so other children of the parent, such as a
                // template, keep their state. With maxCount 3 the rows counted 0, 1 and 2 are
                // shown and later ones hidden.
                child->SetActive(shown++ < maxCount);
            }
        }
    }
}

void QuestListView::OnQuestRewardReceived(Quest<>* quest) {
    const auto found = _views.find(quest);
    if (found != _views.end() && found->second) {
        RemoveRow(quest);
    } else {
        Sort();
    }
}

Task<> QuestListView::RemoveRow(Quest<>* quest) {
    Handle<QuestView> row = _views[quest];
    _isSortingAllowed = false;
    co_await row->PlayDisappearanceAnimation();
    Destroy(&row->GetObject());
    // The entry stays until the animation is over, so the leaving row still counts towards
    // maxCount. Only then is its place free for BuildRows to fill.
    _views.erase(quest);
    _isSortingAllowed = true;
    if (limitCount) {
        BuildRows();
    }
    Sort();
}

}  // namespace cr
