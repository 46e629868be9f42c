#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace cr {

class Material;

class Button;
class Image;
class Label;
class Sprite;

// One day's tab of the weekly events window, with its state and a badge while a claim waits.
class DayItemView : public Component {
    REFLECTED(DayItemView, Component)

public:
    enum class State { Lock = 0, Today = 1, HaveReward = 2, Finish = 3 };

    struct DayStatePrametrs {
        RECORD(DayStatePrametrs)

        DayItemView::State State = DayItemView::State::Lock;
        const Sprite* BackIcon = nullptr;
        // The face of the day's texts; none keeps the label's own.
        const Material* textMaterial = nullptr;
        Color textColor;
    };

    void Init(State state, std::function<void(int)> onClick);
    void ApplyState(State state);
    void SetNotification(bool isShown);

private:
    void OnCreated() override;
    void OnDestroyed() override { _disposable.Dispose(); }

    // The day, from 0.
    int number = 0;
    Handle<cr::Button> button;
    Handle<Label> dayText;
    Handle<Label> numberText;
    Handle<SceneObject> notificationObject;
    Handle<SceneObject> lockObject;
    Handle<Image> backImage;
    std::vector<DayStatePrametrs> parametrs;

    CompositeDisposable _disposable;
    std::function<void(int)> _onClick;
};

// A stop on the event's bar, one per day, that shows its mark once the day's quests are all reached.
class PointProgress : public Component {
    REFLECTED(PointProgress, Component)

public:
    void ActiveComplete();

private:
    void OnCreated() override;

    Handle<SceneObject> text;
    Handle<SceneObject> complete;
};

}  // namespace cr
