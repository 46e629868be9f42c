#pragma once

#include "engine/tasks/task.h"
#include "windows/quests/quest_rows.h"
#include "windows/quests/quests_tab.h"

namespace cr {

class Business;
class BusinessConfig;
class Button;
class CanvasGroup;
class IGeneralQuestsManager;
class IInteractiveEventsQuestsManager;
class ILocationManager;
class IMainQuestsManager;
class IUnitManager;
class Image;
class Label;
class MasterQuestBlock;

// The running main quests and city-event quests, reached ones on top, under the first location's milestone or,
// elsewhere, the progress of the home business. A claimed row fades out and the list fills again.
class MainQuestsTab : public QuestsTab {
    REFLECTED(MainQuestsTab, QuestsTab)

public:
    static constexpr const char* KEY_PROGRESS = "Window.Task.UpgradeYourArea";
    static constexpr const char* KEY_HOME_LEVEL = "Window.Task.HomeLevel";

    bool IsAvailable() const override { return true; }

private:
    void OnInitialize() override;
    void CreateRows();
    void BindRows();
    void Sort();
    void OnQuestRewardReceived(Quest<void, void>* quest);
    Task<> RemoveRow(Quest<void, void>* quest);
    void ShowHomeProgress();
    void OnHomeButton();

    Handle<Transform> _questViewParent;
    Handle<QuestView> _questViewTemplate;
    Handle<CanvasGroup> questsCanvasGroup;
    Handle<MasterQuestBlock> masterQuestBlock;
    Handle<SceneObject> progressBlock;
    Handle<Label> upgradeText;
    Handle<Label> levelText;
    Handle<Image> progressBar;
    const cr::BusinessConfig* homeBusinessConfig = nullptr;
    Handle<cr::Button> homeButton;
    Handle<Image> homeIconImage;

    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IMainQuestsManager> _mainQuestsManager;
    Injected<IInteractiveEventsQuestsManager> _eventsQuestsManager;
    Injected<IUnitManager> _unitManager;
    Injected<ILocationManager> _locationManager;
    QuestRows _views;
    Handle<Business> _home;
    bool _sortingAllowed = true;
};

}  // namespace cr
