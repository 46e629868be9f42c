#pragma once

#include "engine/animation/timeline.h"
#include "engine/services/injected.h"

// A film track that starts a tutorial when its clip begins.
namespace cr {

class ITutorialManager;
class TutorialConfig;

// Lends the tutorial runner to films, whose clips cannot reach services themselves.
class TutorialManagerRef : public Component {
    REFLECTED(TutorialManagerRef, Component)

public:
    ITutorialManager& TutorialManager() const { return *_tutorialManager; }

private:
    Injected<ITutorialManager> _tutorialManager;
};

// The runner passes over a tutorial that is complete or running, and queues it behind the one that runs.
class StartTutorialBehaviour : public TimelineBehaviour {
public:
    const cr::TutorialConfig* TutorialConfig = nullptr;
    Handle<cr::TutorialManagerRef> TutorialManagerRef;

    void OnClipStart(double duration) override;
};

class StartTutorialBehaviourAsset : public TimelineClip {
    REFLECTED(StartTutorialBehaviourAsset, TimelineClip)

public:
    std::unique_ptr<TimelineBehaviour> CreateBehaviour() const override;

private:
    const cr::TutorialConfig* tutorialConfig = nullptr;
    // Spelled so in the films that are stored.
    Handle<cr::TutorialManagerRef> titorialManagerRef;
};

class StartTutorialTrack : public TimelineTrack {
    REFLECTED(StartTutorialTrack, TimelineTrack)

public:
    void Validate() const override;
};

}  // namespace cr
