#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "windows/quests/quest_rows.h"

namespace cr {

class CanvasGroup;
class IGeneralQuestsManager;

// A list of the running quests of one category that sorts itself, reached ones on top. With limitCount it shows at
// most maxCount rows and fills up again as rows are claimed.
class QuestListView : public Component {
    REFLECTED(QuestListView, Component)

public:
    void Initialize(std::string category, IGroupedDisposable& disposable, std::function<void()> browseCallback);

private:
    void OnDestroyed() override { _rowsDisposable.Dispose(); }
    void BuildRows();
    void Sort();
    void OnQuestRewardReceived(Quest<void, void>* quest);
    Task<> RemoveRow(Quest<void, void>* quest);

    Handle<QuestView> _questViewTemplate;
    Handle<Transform> parent;
    Handle<CanvasGroup> canvasGroup;
    bool limitCount = false;
    int maxCount = 3;

    Injected<IGeneralQuestsManager> _generalQuestsManager;
    QuestRows _views;
    std::string _category;
    CompositeDisposable _rowsDisposable;
    std::function<void()> _browseCallback;
    bool _isSortingAllowed = true;
    bool _isCreated = false;
};

}  // namespace cr
