#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "windows/quests/quest_rows.h"
#include "windows/quests/quests_tab.h"

namespace cr {

class CanvasGroup;
class CurrencyConfig;
class DailyQuestRewardView;
class DailyQuestsConfig;
class IDailyQuestManager;
class IGeneralQuestsManager;
class ITimeManager;
class IWalletManager;
class Image;
class Label;
class RectTransform;

// The day's quests, the experience bar with a chest per stage, and the time until the set is renewed. Opening it
// renews the set first when the day is over. Available once the daily quests' condition holds.
class DailyQuestsTab : public QuestsTab {
    REFLECTED(DailyQuestsTab, QuestsTab)

public:
    static constexpr const char* KEY_REFRESH = "Window.Task.RefreshInShort";

    bool IsAvailable() const override;
    void OnOpen() override;

private:
    void OnInitialize() override;
    void ShowBar();
    void BuildStageViews();
    void SetUpStageView(DailyQuestRewardView& view, int stage);
    void RefreshStageViews();
    void CreateRows();
    void Sort();
    void UpdateTimer();
    void OnQuestRewardReceived(Quest<void, void>* quest);
    Task<> RemoveRow(Quest<void, void>* quest);

    Handle<Label> timeText;
    Handle<Label> progressText;
    Handle<Image> progressBar;
    Handle<Transform> questViewParent;
    Handle<QuestView> _questViewTemplate;
    Handle<CanvasGroup> questsCanvasGroup;
    Color refreshColor{0.64f, 0.66f, 0.79f, 1};
    Handle<Image> currencyIcon;
    Handle<RectTransform> rewardViewParent;
    Handle<DailyQuestRewardView> _rewardViewTemplate;
    // The stage at the end of the bar.
    Handle<DailyQuestRewardView> lastRewardView;
    Handle<SceneObject> timerObject;

    Injected<IWalletManager> _walletManager;
    Injected<ITimeManager> _timeManager;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IDailyQuestManager> _dailyQuestManager;
    QuestRows _views;
    const DailyQuestsConfig* _config = nullptr;
    bool _isSortingAllowed = true;
    std::string _refreshTimeFormat;
    std::vector<Handle<DailyQuestRewardView>> _rewardViews;
    // One claim binding per stage view, replaced when the view is set up again.
    std::vector<std::shared_ptr<CompositeDisposable>> _stageBindings;
};

}  // namespace cr
