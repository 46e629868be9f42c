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

class Graphic;
class Material;

class Button;
class CanvasGroup;
class IDailyGiftsManager;
class IReward;
class Image;
class Label;
class QuestRewardView;
class SceneObject;
class Sprite;
class Transform;

// The tab of one week of the calendar.
class DailyGiftsButton : public Component {
    REFLECTED(DailyGiftsButton, Component)

public:
    void Init(int index, std::function<void(int)> onClick);
    void ChangeState(bool isUp);

private:
    void OnDestroyed() override { _disposable.Dispose(); }

    Handle<Button> _button;
    Handle<Label> _nameText;
    Handle<SceneObject> _selectedObject;
    std::string _nameLocalize = "DailyGifts/Week";
    CompositeDisposable _disposable;
};

// One day of the calendar: its number, its rewards, and whether it is ahead, today's or taken.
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

    void Init(int number, std::function<void(DailyGiftsItemView&)> onClick);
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
    std::function<void(DailyGiftsItemView&)> _onClick;
    CompositeDisposable _disposable;
};

// The login calendar, a week at a time behind tabs. Tapping today's cell takes its gift, and so does closing.
class DailyGiftsWindow : public Window, public IDefaultWindow {
    REFLECTED(DailyGiftsWindow, Window)

public:
    // A week's tab and the block that holds its days. The weeks share one block of cells, which fades to the week
    // that its tab shows.
    struct WeekPart {
        RECORD(WeekPart)

        Handle<cr::DailyGiftsButton> DailyGiftsButton;
        Handle<CanvasGroup> WeekBlockCanvasGroup;
    };

    void Initialize() override;

private:
    void OnOpenAnimationComplete() override;
    void OnDispose() override;
    void OnFrame() override;
    void ShowWeek(int index, bool isAnimated);
    void OnDayClick(DailyGiftsItemView& cell);
    void RefreshCount();

    Injected<IDailyGiftsManager> _dailyGiftsManager;

    Handle<Transform> _weekTabsParent;
    Handle<DailyGiftsButton> _weekTabTemplate;
    std::vector<Handle<DailyGiftsItemView>> _dailyGiftsItemViews;
    Handle<CanvasGroup> _weekBlockCanvasGroup;
    Handle<Label> _timeText;
    Handle<Label> _bottomText;
    std::string _timeLocalize = "DailyGifts/NextIn";
    std::string _collectedLocalize = "DailyGifts/Collected";

    std::vector<WeekPart> _weekParts;
    int _currentIndex = 0;
    float _speedAnim = 0.3f;
};

}  // namespace cr
