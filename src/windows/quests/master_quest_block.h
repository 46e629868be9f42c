#pragma once

#include "engine/scene/component.h"

namespace cr {

class AudioTrack;
class IAudioManager;
class IGeneralQuestsManager;
class IMasterQuestManager;
class Image;
class Label;
template <class TConfig, class TData>
class Quest;

// The top of the quests window in the first location: which milestone is worked on, how far it is, and what it pays.
class MasterQuestBlock : public Component {
    REFLECTED(MasterQuestBlock, Component)

public:
    static constexpr const char* KEY_LOCALIZE_PROGRESS = "Quests/MasterProgress";

    // Again on a later opening, in place of the previous subscriptions.
    void Init();

private:
    void OnDestroyed() override { _disposable.Dispose(); }
    void SetView();
    void SetProgress(Quest<void, void>& quest);
    void OnQuestChanged(Quest<void, void>* quest);

    Handle<Label> upgradeText;
    Handle<Label> progressText;
    Handle<Label> rewardText;
    Handle<Label> titleText;
    // The fill of the bar.
    Handle<Image> progressBar;
    Handle<Image> rewardIconImage;
    const AudioTrack* claimTrack = nullptr;

    Injected<IMasterQuestManager> _masterQuestManager;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IAudioManager> _audioManager;
    CompositeDisposable _disposable;
};

}  // namespace cr
