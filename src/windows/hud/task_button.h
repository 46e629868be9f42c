#pragma once

#include "engine/tween/tween.h"
#include "ui/buttons/base_btn_click.h"

namespace cr {

class AudioTrack;
class Button;
class IAchievementsQuestManager;
class IAudioManager;
class IDailyQuestManager;
class IGeneralQuestsManager;
class ILocationManager;
class IMainQuestsManager;
class IMasterQuestManager;
class ISceneManager;
class IWindowManager;
class Label;
class Transform;
template <class TConfig, class TData>
class Quest;

// The quests button of the heads-up display. Beside it a label names the next main quest, a claimable one first:
// tapping the label claims that one, or runs the quest's go-to. A marker shows, and the button pulses, while a
// reward waits, a daily quest's or an achievement's too. Once the first location's milestones are done, both ask for
// the location's finish.
class TaskButton : public BaseBtnClick {
    REFLECTED(TaskButton, BaseBtnClick)

public:
    // Running main quests that are reached and not claimed; in the first location the milestones too.
    int CountQuestsHaveReward();
    void HandleButtonClicked(Quest<void, void>* quest);

private:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnClick() override;
    void OnFinishLoadHandler();
    void SubscribeQuests();
    void OnQuestConditionMet() { UpdateQuestNotification(true); }
    void UpdateQuestNotification(bool isAnim);
    void StopPulse();

    Handle<SceneObject> taskNotification;
    Handle<SceneObject> manyTaskNotification;
    Handle<Transform> taskButtonAnimationAnchor;
    Handle<SceneObject> taskInfoBack;
    Handle<SceneObject> taskClaimBack;
    Handle<Label> taskLable;
    Handle<Button> taskLableBtn;
    const AudioTrack* claimTrack = nullptr;
    bool isInUpgradeBusinessWindow = false;

    Tween _taskButtonAnimation;
    CompositeDisposable _disposable;
    CompositeDisposable _questBtnDisposable;
    Vec3 _startScale{1, 1, 1};
    bool _isInit = false;

    Injected<IWindowManager> _windowManager;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IMainQuestsManager> _mainQuestsManager;
    Injected<IMasterQuestManager> _masterQuestManager;
    Injected<IDailyQuestManager> _dailyQuestManager;
    Injected<IAchievementsQuestManager> _achievementsQuestManager;
    Injected<IAudioManager> _audioManager;
    Injected<ILocationManager> _locationManager;
    Injected<ISceneManager> _sceneManager;
};

}  // namespace cr
