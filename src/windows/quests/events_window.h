#pragma once

#include <vector>

#include "ui/windows/window.h"
#include "windows/quests/quest_rows.h"

namespace cr {

class Button;
class CameraActiveAbility;
class DayItemView;
class IGeneralQuestsManager;
class IUnitManager;
class IWeeklyQuestsManager;
class Image;
class Label;
class PointProgress;

// The weekly event: a tab per day, the chosen day's quests with the reached ones on top, the share of them reached,
// and a chest that pays the day's reward once all are reached. The camera keeps still while it is open.
class EventsWindow : public Window, public IDefaultWindow {
    REFLECTED(EventsWindow, Window)

public:
    void Initialize() override;

private:
    void OnFrame() override;
    void OnOpenAnimationComplete() override;
    void Close() override;
    void OnDispose() override;
    void ReleaseCamera();

    // Over the running quests of one day.
    bool IsAllMet(int day);
    bool IsAllRewardsReceived(int day);
    bool IsDayRewardWaiting(int day);

    void ShowDay(bool isRebindDayTabs);
    void ShowProgress();
    void ShowPoints();
    void ShowBadges();
    void ShowChest();
    void ShowDayTabs(bool isRebind);
    void BuildRows();
    void Sort();
    void OnChest();
    void OnQuestChanged();
    void OnDayTab(int day);

    Handle<Label> eventNameText;
    Handle<Label> timeText;
    Handle<Image> progressBar;
    Handle<Label> progressValueText;
    std::vector<Handle<PointProgress>> pointsProgress;
    std::vector<Handle<DayItemView>> dayItemViews;
    Handle<cr::Button> chestButton;
    Handle<SceneObject> rays;
    Handle<SceneObject> chestNotification;
    Handle<Transform> tasksParent;
    Handle<QuestView> _questViewTemplate;

    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IWeeklyQuestsManager> _weeklyQuestsManager;
    Injected<IUnitManager> _unitManager;
    QuestRows _questViews;
    int _currentDay = 0;
    Handle<CameraActiveAbility> _camera;
    std::shared_ptr<CompositeDisposable> _questViewsDisposable;
};

}  // namespace cr
