#pragma once

#include <deque>
#include <map>
#include <vector>

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/core/disposable.h"
#include "engine/tasks/task.h"
#include "scripting/tutorial/i_tutorial_manager.h"

namespace cr {

class IAnalyticsManager;
class IConfigProvider;
class IYieldInstruction;
class IProgressManager;
class ISceneManager;
class IUIManager;
class IWindowManager;
class YieldInstructionProcessor;
class YieldInstructionProcessorPool;

// The tutorial runner. It keeps the step that each tutorial is on, so that a tutorial broken off by quitting resumes
// at that step once the steps before it have restored what they set up.
class TutorialManager : public Object, public ITutorialManager, public IInitializableSync {
public:
    struct PersistentData {
        RECORD(PersistentData)

        // Tutorial id to the id of the step that last started; empty before the first step.
        std::map<std::string, std::string> CurrentStep;
        // An id may be listed more than once.
        std::vector<std::string> CompletedTutorials;
    };

    void Initialize() override;

    const DisposableAction<const TutorialConfig&>& StartAction() const override { return _startAction; }
    const DisposableAction<const TutorialConfig&>& CompleteAction() const override { return _completeAction; }
    const DisposableAction<const TutorialConfig&, const std::string&>& StepCompleteAction() const override {
        return _stepCompleteAction;
    }

    bool IsComplete(const TutorialConfig& config) const override;
    bool IsCompleteAll() const override;
    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool isActive) override { _isActive = isActive; }
    bool InProgress() const override { return _config != nullptr; }
    bool IsInProgress(const TutorialConfig& config) const override { return _config == &config; }

    void Activate(const TutorialCollection* collection) override;
    void Execute(const TutorialConfig& config) override;
    void MarkCurrentTutorialAsComplete() override;
    bool IsStepComplete(const TutorialConfig& config, const std::string& stepId) const override;
    void CheatSkipTutor() override;

private:
    // A failed tutorial is logged and given up, so that it does not hold back the ones after it.
    Routine GuardedRoutine(const TutorialConfig* config);
    Routine TutorialRoutine(const TutorialConfig* config);
    Task<> RunReported(const TutorialConfig* config, const TutorialStep* step,
                       std::shared_ptr<IYieldInstruction> instruction);
    void Watch(const TutorialConfig& config);
    void ExecuteNextFromQueue();
    void StopRunning();
    // Clears what a broken-off tutorial may have left on screen.
    void Cancel();

    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IProgressManager> _progressManager;
    Injected<IConfigProvider> _configProvider;
    Injected<IUIManager> _uiManager;
    Injected<ISceneManager> _sceneManager;
    Injected<IWindowManager> _windowManager;
    Injected<YieldInstructionProcessorPool> _yieldInstructionProcessorPool;

    DisposableAction<const TutorialConfig&> _startAction;
    DisposableAction<const TutorialConfig&> _completeAction;
    DisposableAction<const TutorialConfig&, const std::string&> _stepCompleteAction;

    bool _isActive = false;
    Saved<PersistentData> _persistentData;
    Handle<YieldInstructionProcessor> _yieldInstructionProcessor;
    const TutorialConfig* _config = nullptr;
    std::deque<const TutorialConfig*> _queue;
    const TutorialCollection* _tutorialCollection = nullptr;
    std::map<std::string, CompositeDisposable> _tutorialLaunchConditionDisposables;
    bool _isCheatSkip = false;
    Subscription _sceneLoaded;
};

}  // namespace cr
