/*
 * Runs one tutorial at a time on a single pooled processor. Activate goes through a location's
 * collection and hands unfinished tutorials to Execute, at once or when their launch condition
 * turns valid; Execute starts a tutorial or, while _config is set, queues it. The routine saves a
 * step's id before the step runs, so that a later run picks up there. When a tutorial ends or
 * fails, _config is cleared and the queue supplies the next. Initialize must come first, since it
 * provides the processor and loads the saved state.
 */
#include "scripting/tutorial/tutorial_manager.h"

#include <algorithm>

#include "app/analytics/i_analytics_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/saves/i_progress_manager.h"
#include "app/scenes/i_scene_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/guarded.h"
#include "quests/conditions/i_condition.h"
#include "scripting/dialogue/dialogue_config.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/tutorial/tutorial_config.h"
#include "ui/elements/ui_element.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/tutorial/tutorial_highlight.h"
#include "ui/tutorial/tutorial_world_highlight.h"
#include "ui/windows/i_window_manager.h"

namespace cr {
namespace {

std::string IdOf(const TutorialConfig& config) {
    return config.UniqueIdentifier.Value;
}

std::string NameOf(const TutorialConfig& config) {
    return std::string(config.AssetName());
}

// Gives -1 for an id that no step carries, and the first match if ids repeat.
int StepIndex(const TutorialConfig& config, const std::string& stepId) {
    const auto found =
        std::ranges::find_if(config.Steps, [&](const TutorialStep& step) { return step.Identifier.Value == stepId; });
    return found == config.Steps.end() ? -1 : static_cast<int>(found - config.Steps.begin());
}

bool CanLaunch(const TutorialConfig& config) {
    return !config.LaunchCondition || config.LaunchCondition->IsValid();
}

}  // namespace

DESCRIBE(TutorialManager::PersistentData) {
    FIELD(CurrentStep);
    FIELD(CompletedTutorials);
}

void TutorialManager::Initialize() {
    _yieldInstructionProcessor = &_yieldInstructionProcessorPool->Spawn();
    _persistentData.Load("Tutorial");
}

bool TutorialManager::IsComplete(const TutorialConfig& config) const {
    return std::ranges::find(_persistentData->CompletedTutorials, IdOf(config)) !=
           _persistentData->CompletedTutorials.end();
}

// A null entry counts as complete, so it cannot hold back the answer. Before a collection is
// activated the answer is false.
bool TutorialManager::IsCompleteAll() const {
    // The list may hold an id twice, so counting it says nothing.
    return _tutorialCollection &&
           std::ranges::all_of(_tutorialCollection->Configs,
                               [this](const TutorialConfig* config) { return !config || IsComplete(*config); });
}

void TutorialManager::Activate(const TutorialCollection* collection) {
    if (!collection) {
        return;
    }
    // A tutorial of the last location that is still running is broken off, not completed: it resumes at its step
    // when its location comes again. A step of it may have held saving off.
    if (_config) {
        // Clears _config before the loop below; otherwise Execute would queue the new tutorials
        // behind one that no longer runs.
        StopRunning();
        _progressManager->EnebleSaves();
    }
    _queue.clear();
    _tutorialLaunchConditionDisposables.clear();
    _tutorialCollection = collection;
    for (const TutorialConfig* config : collection->Configs) {
        if (!config || IsComplete(*config)) {
            continue;
        }
        if (!config->LaunchCondition) {
            Execute(*config);
            continue;
        }
        // Injected before the first IsValid and before Watch adds a callback to it.
        Inject(config->LaunchCondition);
        if (config->LaunchCondition->IsValid()) {
            Execute(*config);
        } else {
            Watch(*config);
        }
    }
}

void TutorialManager::Watch(const TutorialConfig& config) {
    CompositeDisposable& group = _tutorialLaunchConditionDisposables[IdOf(config)];
    // Drops an earlier watch under the same id, so that one change does not call back twice.
    group.Dispose();
    const TutorialConfig* watched = &config;
    config.LaunchCondition->AddChangeValidCallback(
        [this, watched] {
            // The callback tells only that validity changed, so the value is read again. It may
            // come repeatedly: Execute ignores a tutorial that is running or complete and queues a
            // waiting one just once.
            if (watched->LaunchCondition->IsValid()) {
                Execute(*watched);
            }
        },
        group);
}

void TutorialManager::Execute(const TutorialConfig& config) {
    if (_config == &config || IsComplete(config)) {
        return;
    }
    if (_config) {
        if (std::ranges::find(_queue, &config) == _queue.end()) {
            _queue.push_back(&config);
        }
        return;
    }
    // Set before the routine starts, so that an Execute called by a start listener finds the place
    // taken and queues its tutorial.
    _config = &config;
    _analyticsManager->ReportTutorialStart(NameOf(config));
    _yieldInstructionProcessor->Run(GuardedRoutine(&config), [] {});
}

Routine TutorialManager::GuardedRoutine(const TutorialConfig* config) {
    bool failed = false;
    try {
        co_await TutorialRoutine(config);
    } catch (const std::exception& error) {
        LogFailure(error, this);
        failed = true;
    }
    // If the tutorial was stopped or had already finished, _config is null or belongs to another
    // one and must be left alone. A failed tutorial is not marked as complete and keeps its saved
    // step, so a later Execute resumes there.
    if (failed && _config == config) {
        _config = nullptr;
        ExecuteNextFromQueue();
    }
}

// Serves both the redo and the main instruction of a step, so a resumed tutorial reports its
// redone steps again under the same names. If the instruction throws, no finish is reported.
Task<> TutorialManager::RunReported(const TutorialConfig* config, const TutorialStep* step,
                                    std::shared_ptr<IYieldInstruction> instruction) {
    Inject(instruction);
    _analyticsManager->ReportTutorialStepStart(NameOf(*config), step->Name);
    co_await _yieldInstructionProcessor->Run(instruction);
    _analyticsManager->ReportTutorialStepFinish(NameOf(*config), step->Name);
}

Routine TutorialManager::TutorialRoutine(const TutorialConfig* config) {
    YieldInstructionProcessor& processor = *_yieldInstructionProcessor;
    _startAction.Invoke(*config);
    for (const auto& instruction : config->PrepareInstructions) {
        Inject(instruction);
        co_await processor.Run(instruction);
    }

    const std::string id = IdOf(*config);
    const std::string saved = _persistentData->CurrentStep[id];
    // With steps A, B and C and C saved, resume is 2: A and B run only their redo instructions,
    // then C runs from its beginning. An id that no step carries gives -1, which is raised to 0,
    // the first step.
    const int resume = std::max(0, StepIndex(*config, saved));
    for (int i = 0; i < resume; ++i) {
        const TutorialStep& step = config->Steps[i];
        if (step.RedoInstruction) {
            co_await RunReported(config, &step, step.RedoInstruction);
        }
    }

    // Preparation and redo run even while the manager is inactive; only the steps themselves wait.
    // This is checked once, so switching the manager off later does not pause them.
    co_await Until([this] { return _isActive; });

    for (size_t i = resume; i < config->Steps.size(); ++i) {
        const TutorialStep& step = config->Steps[i];
        // Saved before the step runs, so that quitting halfway repeats the step instead of
        // skipping it. A step without an instruction is saved too, but brings no reports and no
        // step-complete action.
        _persistentData->CurrentStep[id] = step.Identifier.Value;
        _persistentData.Save();
        if (!step.Instruction) {
            continue;
        }
        co_await RunReported(config, &step, step.Instruction);
        _stepCompleteAction.Invoke(*config, step.Identifier.Value);
    }

    for (const auto& instruction : config->DisposeInstructions) {
        Inject(instruction);
        processor.Run(instruction);
    }
    // Recorded before the complete action, so that its listeners already see the tutorial as
    // complete. The id may be listed already, if a step marked the tutorial early.
    _persistentData->CompletedTutorials.push_back(id);
    _persistentData.Save();
    _analyticsManager->ReportTutorialFinish(NameOf(*config));
    if (const auto watch = _tutorialLaunchConditionDisposables.find(id);
        watch != _tutorialLaunchConditionDisposables.end()) {
        watch->second.Dispose();
    }
    _completeAction.Invoke(*config);
    // Still set during the complete action, so a tutorial launched by a listener is queued. It
    // must be cleared before the queue is read, or Execute would put the next tutorial back in
    // line.
    _config = nullptr;
    ExecuteNextFromQueue();
}

void TutorialManager::ExecuteNextFromQueue() {
    while (!_queue.empty()) {
        const TutorialConfig* next = _queue.front();
        _queue.pop_front();
        // The condition may have lapsed while the tutorial waited. Such an entry is dropped and
        // comes back only through another Execute, for instance from its watch.
        if (CanLaunch(*next)) {
            Execute(*next);
            return;
        }
    }
}

void TutorialManager::MarkCurrentTutorialAsComplete() {
    if (!_config) {
        return;
    }
    _persistentData->CompletedTutorials.push_back(IdOf(*_config));
    _persistentData.Save();
}

bool TutorialManager::IsStepComplete(const TutorialConfig& config, const std::string& stepId) const {
    const auto saved = _persistentData->CurrentStep.find(IdOf(config));
    if (saved == _persistentData->CurrentStep.end()) {
        return false;
    }
    // Compares positions: with steps A, B and C and C saved, A gives 0 < 2 and is complete, while
    // C gives 2 < 2 and is not, because an id is saved when its step starts.
    return StepIndex(config, stepId) < StepIndex(config, saved->second);
}

void TutorialManager::StopRunning() {
    _config = nullptr;
    _yieldInstructionProcessor->Stop();
}

// Completes the whole collection, breaks off the running tutorial and reloads the scene. The
// screen is cleared only once the scene has loaded; _isCheatSkip is set then, and later calls do
// nothing.
void TutorialManager::CheatSkipTutor() {
    if (_isCheatSkip) {
        return;
    }
    if (_tutorialCollection) {
        for (const TutorialConfig* config : _tutorialCollection->Configs) {
            if (config) {
                _persistentData->CompletedTutorials.push_back(IdOf(*config));
                _completeAction.Invoke(*config);
            }
        }
    }
    if (_config) {
        _persistentData->CurrentStep[IdOf(*_config)] = "";
        _persistentData.Save();
    }
    // Emptied after the complete actions, whose listeners may have queued tutorials through
    // Execute.
    _queue.clear();
    StopRunning();
    // The runner keeps its processor, so it must not be lent to anyone else.
    _yieldInstructionProcessorPool->Clear();
    _progressManager->EnebleSaves();
    _persistentData.Save();
    _sceneManager->ReloadGameScene();
    // A second call before the scene has loaded replaces the listener instead of adding another.
    _sceneLoaded.Dispose();
    _sceneLoaded = Scenes().SceneLoaded.AddListener(this, [this] {
        _isCheatSkip = true;
        _sceneLoaded.Dispose();
        Cancel();
    });
}

void TutorialManager::Cancel() {
    // Switched-off objects are not found again, so this ends.
    while (SceneObject* pointer = Scenes().FindWithTag("TutorialPointer")) {
        if (auto* group = pointer->GetComponent<CanvasGroup>()) {
            group->SetAlpha(0);
            group->Interactable = false;
        }
        pointer->SetActive(false);
    }
    const Handle<UIRoot> root = _uiManager->Root();
    // Without a root, only the pointers above and the windows below are dealt with.
    if (root) {
        root->Layer(_configProvider->Get<DialogueSystemConfig>().Layer).GetObject().SetActive(false);
        if (root->TutorialHighlight) {
            root->TutorialHighlight->GetObject().SetActive(false);
        }
        if (root->TutorialWorldHighlight) {
            root->TutorialWorldHighlight->GetObject().SetActive(false);
        }
        if (root->TutorialWorldPointer) {
            root->TutorialWorldPointer->GetObject().SetActive(false);
        }
        if (root->Hud) {
            root->Hud->Show();
            root->Hud->SetInteractable(true);
        }
    }
    _windowManager->CloseAll();
}

}  // namespace cr
