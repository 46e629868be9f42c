#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace cr {

class AudioTrack;
class Button;
class CanvasGroup;
class IAudioManager;
class IGeneralQuestsManager;
class Image;
class Label;
class QuestRewardView;
template <class TConfig, class TData>
class Quest;

// One quest row of a quests window: icon, title, progress, rewards, and its go-to or claim button, following the
// quest's events while its owner lets it.
class QuestView : public Component {
    REFLECTED(QuestView, Component)

public:
    std::shared_ptr<Quest<void, void>> Quest;

    // Binds the row. The registry's events go to the owner's group, which ends them; rebinding ends the buttons'.
    void Construct(std::shared_ptr<cr::Quest<void, void>> quest, IGroupedDisposable& ownerDisposable,
                   std::function<void()> browseCallback);
    Task<> PlayAppearanceAnimation();
    Task<> PlayDisappearanceAnimation();

private:
    void OnEnabled() override;
    void OnDestroyed() override { _disposableButtons.Dispose(); }
    void OnProgressChanged(cr::Quest<void, void>* quest);
    void OnBrowse();
    void OnClaim();

    Handle<CanvasGroup> _canvasGroup;
    Handle<Label> _titleLabel;
    Handle<Label> _progressLabel;
    Handle<Button> _browseButton;
    Handle<Button> _claimButton;
    Handle<SceneObject> completeObject;
    const AudioTrack* claimTrack = nullptr;
    Handle<QuestRewardView> questRewardView;
    Handle<Transform> questRewardParent;
    // Shown while the reward waits.
    Handle<SceneObject> backIconToggleableWidget;
    Handle<Image> iconImage;

    Injected<IAudioManager> _audioManager;
    Injected<IGeneralQuestsManager> generalQuestsManager;
    std::function<void()> _browseCallback;
    cr::Quest<void, void>* _lastQuest = nullptr;
    bool _isNeedDeactive = false;
    CompositeDisposable _disposableButtons;
    // Each rebinding owns its listeners here, so that the previous quest's events no longer reach the row.
    std::shared_ptr<CompositeDisposable> _questDisposable;
};

}  // namespace cr
