#pragma once

#include <map>

#include "ui/windows/window.h"

namespace cr {

class CanvasGroup;
class IGeneralQuestsManager;
class ILocationManager;
class IMainQuestsManager;
class MasterQuestBlock;
class QuestView;
template <class TConfig, class TData>
class Quest;

// The running main quests, reached ones on top, under the first location's milestone. A claimed row fades out and the
// list fills again; a go-to closes the window.
class QuestsWindow : public Window, public IDefaultWindow {
    REFLECTED(QuestsWindow, Window)

public:
    void Initialize() override;
    // Closes the window, as every row's go-to does.
    void HardClose() { Close(); }

private:
    void OnDispose() override;
    void CreateRows();
    void Sort();
    void OnQuestRewardReceived(Quest<void, void>* quest);
    Task<> RemoveRow(Quest<void, void>* quest);

    Handle<Transform> _questViewParent;
    // The template of a row.
    Handle<QuestView> _questViewTemplate;
    Handle<CanvasGroup> questsCanvasGroup;
    Handle<MasterQuestBlock> masterQuestBlock;

    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IMainQuestsManager> _mainQuestsManager;
    Injected<ILocationManager> _locationManager;
    std::map<Quest<void, void>*, Handle<QuestView>> _views;
    bool _sortingAllowed = true;
};

}  // namespace cr
