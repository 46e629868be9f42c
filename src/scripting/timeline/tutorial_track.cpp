/*
 * Starts a tutorial from a timeline clip. The asset hands its config and a handle to a scene
 * component over to the behaviour, which reaches the tutorial runner through that component when
 * the clip starts.
 */
#include "scripting/timeline/tutorial_track.h"

#include "scripting/tutorial/i_tutorial_manager.h"
#include "scripting/tutorial/tutorial_config.h"

namespace cr {

DESCRIBE(TutorialManagerRef) {}

void StartTutorialBehaviour::OnClipStart(double) {
    // With no config or an empty handle the clip does nothing and raises no error.
    if (TutorialConfig && TutorialManagerRef) {
        TutorialManagerRef->TutorialManager().Execute(*TutorialConfig);
    }
}

DESCRIBE(StartTutorialBehaviourAsset) {
    FIELD(tutorialConfig).Required();
    FIELD(titorialManagerRef);
}

std::unique_ptr<TimelineBehaviour> StartTutorialBehaviourAsset::CreateBehaviour() const {
    auto behaviour = std::make_unique<StartTutorialBehaviour>();
    behaviour->TutorialConfig = tutorialConfig;
    behaviour->TutorialManagerRef = titorialManagerRef;
    return behaviour;
}

DESCRIBE(StartTutorialTrack) {}

void StartTutorialTrack::Validate() const {
    for (const auto& clip : Clips) {
        Require(clip && clip->Is<StartTutorialBehaviourAsset>(),
                "A StartTutorialTrack holds only StartTutorialBehaviourAsset clips");
    }
}

}  // namespace cr
