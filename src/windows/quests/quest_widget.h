#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace cr {

class CanvasGroup;
class IGeneralQuestsManager;
class Image;
class Label;
template <class TConfig, class TData>
class Quest;

// The heads-up display's announcement of a quest that has just been reached: it fades in, fills its bar, shows the
// done mark with a flash and fades out, in 3.9 seconds. Another quest reached meanwhile starts it over.
class QuestWidget : public Component {
    REFLECTED(QuestWidget, Component)

public:
    // Done at once when nothing plays.
    Task<> WaitForAnimationComplete();

private:
    void OnInjected() override;
    void OnQuestConditionsMet(Quest<void, void>* quest);
    void SetBar(float value);

    Handle<CanvasGroup> _canvasGroup;
    Handle<Label> _titleLabel;
    // The fill of the bar.
    Handle<Image> _progressBar;
    Handle<Image> _questIcon;
    Handle<SceneObject> _inProgressContainer;
    Handle<SceneObject> _completeContainer;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    CompositeDisposable _questsDisposable;
    Quest<void, void>* _quest = nullptr;
    Tween _tween;
};

}  // namespace cr
