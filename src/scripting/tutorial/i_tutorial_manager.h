#pragma once

#include <string>
#include <utility>

#include "engine/core/disposable_action.h"

namespace cr {

class TutorialCollection;
struct TutorialStep;
class TutorialConfig;

// Runs the tutorials of the current location one at a time, and tells the game where they stand.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    // When a tutorial's routine begins, when it completes (also for each tutorial that a skip completes), and after
    // each step whose instruction ran, with the step's id.
    virtual const DisposableAction<const TutorialConfig&>& StartAction() const = 0;
    virtual const DisposableAction<const TutorialConfig&>& CompleteAction() const = 0;
    virtual const DisposableAction<const TutorialConfig&, const std::string&>& StepCompleteAction() const = 0;

    virtual bool IsComplete(const TutorialConfig& config) const = 0;
    // Every tutorial of the last collection is complete.
    virtual bool IsCompleteAll() const = 0;

    // Steps wait while it is false.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;

    // A tutorial is running; still so while CompleteAction is raised.
    virtual bool InProgress() const = 0;
    virtual bool IsInProgress(const TutorialConfig& config) const = 0;

    // Starts or watches the collection's unfinished tutorials. Nothing for a null collection.
    virtual void Activate(const TutorialCollection* collection) = 0;
    // Runs it now, or queues it behind the running one. Nothing for the running one or a complete one.
    virtual void Execute(const TutorialConfig& config) = 0;
    // The running tutorial counts as complete from now on, and goes on to its end.
    virtual void MarkCurrentTutorialAsComplete() = 0;
    // Whether the step lies before the saved current step. The saved step itself never counts, and an id that is not
    // among the steps does.
    virtual bool IsStepComplete(const TutorialConfig& config, const std::string& stepId) const = 0;
    // Completes every tutorial of the collection and reloads the game scene.
    virtual void CheatSkipTutor() = 0;
};

}  // namespace cr
