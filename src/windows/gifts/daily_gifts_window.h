#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "ui/windows/window.h"

namespace cr {

class BaseChangeUIButtonActivity;
class Button;
class Graphic;
class Material;
class CanvasGroup;
class IDailyGiftsManager;
class IReward;
class Image;
class Label;
class QuestRewardView;
class SceneObject;
class Shadow;
class Sprite;
class Transform;

// The tab of one week of the calendar. Its plate slides up while its week shows, and down behind the others', its
// name in the bright or the quiet face.
class DailyGiftsButton : public Component {
    REFLECTED(DailyGiftsButton, Component)

public:
    void Init(int index, std::function<void(int)> onClick);
    void ChangeState(bool isUp);
    // Once the first calendar is done there are no other weeks to pick: the tab keeps no plate.
    void Disable();

private:
    void OnDestroyed() override;
    void Slide(bool isUp);

    Handle<Button> _button;
    Handle<Transform> _animPanel;
    Handle<Label> _nameText;
    const Material* _activeMaterialText = nullptr;
    const Material* _deactiveMaterialText = nullptr;
    Handle<Transform> _downPosition;
    Handle<Transform> _upPosition;
    std::string _nameLocalize = "DailyGifts/Week";
    float _speedAnim = 0.3f;
    CompositeDisposable _disposable;
};

// One day of the calendar: its number, its rewards, and whether it is ahead, today's or taken. Only today's cell
// takes a tap while its gift waits; a tap turns it taken.
class DailyGiftsItemView : public Component {
    REFLECTED(DailyGiftsItemView, Component)

public:
    enum class State { Lock = 0, Active = 1, Complete = 2 };

    // The look of the days of one week.
    struct ArtDailyGiftsItem {
        RECORD(ArtDailyGiftsItem)

        // The week, from 0.
        int Number = 0;
        const Sprite* Back = nullptr;
        Color HeadColor = Color::White();
    };

    void Init(int number, std::function<void(Transform&)> onClick);
    void ChangeState(State state);
    void AddRewards(const std::vector<std::shared_ptr<IReward>>& rewards);
    State CurrentState() const { return _state; }

private:
    void OnCreated() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    // A taken day turns grey and faint, all but the images that say so; a cell shown for another day comes back.
    void SetGrey(bool isGrey);

    Handle<Button> _button;
    Handle<Label> _dayText;
    Handle<SceneObject> _frameObject;
    Handle<SceneObject> _lockObject;
    Handle<SceneObject> _completeObject;
    // Under a day that lies ahead.
    Handle<Shadow> _shadowBack;
    // Today's look, and the taps that go with it.
    Handle<BaseChangeUIButtonActivity> _baseChangeUIButtonActivity;
    const Material* _greyMaterial = nullptr;
    std::vector<Handle<Image>> _ignorImages;
    Handle<Transform> _rewardsParent;
    Handle<QuestRewardView> _rewardTemplate;
    // The word before the day's number.
    std::string DayLocalize = "DailyGifts/Day";
    float _alphaComplete = 0.55f;
    // By week; a week without a record keeps the template's look.
    std::vector<ArtDailyGiftsItem> _artDailyGiftsItems;
    Handle<Image> _backImage;
    Handle<Image> _headImage;

    State _state = State::Lock;
    // What the greying changed, to give back: each graphic's alpha, and each image's material.
    std::vector<std::pair<Handle<Graphic>, float>> _greyedAlphas;
    std::vector<std::pair<Handle<Image>, const Material*>> _greyedMaterials;
    int _number = 0;
    std::function<void(Transform&)> _onClick;
    CompositeDisposable _disposable;
};

// The login calendar, a week at a time behind tabs. Tapping today's cell takes its gift, and so does closing.
class DailyGiftsWindow : public Window, public IDefaultWindow {
    REFLECTED(DailyGiftsWindow, Window)

public:
    // A week's tab and the block that holds its days.
    struct WeekPart {
        RECORD(WeekPart)
        Handle<cr::DailyGiftsButton> DailyGiftsButton;
        Handle<CanvasGroup> WeekBlockCanvasGroup;
    };

    void Initialize() override;

private:
    void OnOpenAnimationComplete() override;
    void OnDispose() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void RefreshDays();
    void ShowWeek(int index);
    void ChangeBlock(CanvasGroup& block, bool isActive, bool isAnimated);
    void OnDayClick(Transform& startPos);
    void RefreshCount();

    Injected<IDailyGiftsManager> _dailyGiftsManager;
    std::vector<WeekPart> _weekParts;
    // One a calendar day, over all the weeks: the index is the day, from 0.
    std::vector<Handle<DailyGiftsItemView>> _dailyGiftsItemViews;
    Handle<Label> _timeText;
    Handle<Label> _bottomText;
    std::string _timeLocalize = "DailyGifts/NextIn";
    std::string _collectedLocalize = "DailyGifts/Collected";
    int _currentIndex = 0;
    float _speedAnim = 0.3f;
};

}  // namespace cr
