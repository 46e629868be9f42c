/*
 * Answers three questions about tutorials by asking the tutorial manager each time, with nothing
 * cached. The manager's actions concern all tutorials, so each subscription filters them by the
 * address of the config before it calls the holder back.
 */
#include "quests/conditions/tutorial_conditions.h"

#include "scripting/tutorial/i_tutorial_manager.h"
#include "scripting/tutorial/tutorial_config.h"

namespace cr {

DESCRIBE(IsTutorialCompletedCondition) {
    FIELD(Tutorial).Required();
}

DESCRIBE(IsTutorialInProgressCondition) {
    // Not required, because an empty field has a meaning here: any tutorial.
    FIELD(tutorialConfig);
}

DESCRIBE(IsTutorialStepCompleteCondition) {
    FIELD(Tutorial).Required();
    FIELD(Step).Required();
}

bool IsTutorialCompletedCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    // Without a tutorial the rule is false, and the manager isn't asked.
    return Tutorial && _tutorialManager->IsComplete(*Tutorial);
}

void IsTutorialCompletedCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    _tutorialManager->CompleteAction()
        .AddListener(this,
                     [this, callback](const TutorialConfig& tutorial) {
                         // Tutorial is read through this when the event comes, not when
                         // subscribing. If it is null, no event matches, as a reference has an
                         // address.
                         if (&tutorial == Tutorial) {
                             callback();
                         }
                     })
        .AddTo(group);
}

bool IsTutorialInProgressCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    // With a config set, another running tutorial doesn't count; with none, the manager's general
    // InProgress answers.
    return tutorialConfig ? _tutorialManager->IsInProgress(*tutorialConfig) : _tutorialManager->InProgress();
}

void IsTutorialInProgressCondition::AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const {
    const auto relay = [this, callback](const TutorialConfig& tutorial) {
        // Mirrors the choice in IsValid. If this filter were narrower than that check, holders
        // would miss changes of the answer.
        if (!tutorialConfig || &tutorial == tutorialConfig) {
            callback();
        }
    };
    // One relay serves both ends of a run, because starting can make the rule true and completing
    // can make it false.
    _tutorialManager->StartAction().AddListener(this, relay).AddTo(group);
    _tutorialManager->CompleteAction().AddListener(this, relay).AddTo(group);
}

bool IsTutorialStepCompleteCondition::IsValid(const ConditionArguments& /*arguments*/) const {
    return Tutorial && _tutorialManager->IsStepComplete(*Tutorial, Step);
}

void IsTutorialStepCompleteCondition::AddChangeValidCallback(const Callback& callback,
                                                             IGroupedDisposable& group) const {
    _tutorialManager->StepCompleteAction()
        .AddListener(this,
                     [this, callback](const TutorialConfig& tutorial, const std::string&) {
                         // The step's name is ignored, so finishing another step of the same
                         // tutorial also calls back. The holder then asks IsValid, which looks at
                         // Step alone.
                         if (&tutorial == Tutorial) {
                             callback();
                         }
                     })
        .AddTo(group);
}

}  // namespace cr
