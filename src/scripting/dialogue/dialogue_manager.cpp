/*
 * Plays a dialogue as a panel that gains one bubble per speech, each staying alone until a tap or
 * a delay brings the next. Initialize must run first, since Play and InjectVariables read the
 * settings it fetches. Play is a routine that can be stopped at any wait, so it records the panel
 * and bubbles as it makes them and Dispose destroys whatever is left.
 */
#include "scripting/dialogue/dialogue_manager.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/localization/localized_string.h"
#include "engine/tween/tween.h"
#include "scripting/dialogue/dialogue_config.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "ui/elements/ui_element.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/scene/scroll_button.h"
#include "ui/tutorial/dialogue_view.h"
#include "ui/tutorial/speech_view.h"
#include "ui/windows/i_window_manager.h"

namespace cr {
namespace {

// Two separate waits, one for each button; passed to WaitAny, a press of either is enough.
InstructionList WaitForTap(const DialogueView& view) {
    return {std::make_shared<WaitEngineEvent>(view.SkipButton->Clicked),
            std::make_shared<WaitEngineEvent>(view.ScrollSkipButton->OnClick)};
}

}  // namespace

void DialogueManager::Initialize() {
    _config = &_configProvider->Get<DialogueSystemConfig>();
    for (const DialogVariable& variable : _config->Variables) {
        // Providers may need services before GetValue is called, so they are injected once here.
        Inject(variable.Provider);
    }
}

// Only translates the term, as Line does; placeholders are filled in by Play through
// InjectVariables.
std::string DialogueManager::SpeakerName(const Speech& speech) {
    return Translate("Heroes/" + speech.Character->Name);
}

std::string DialogueManager::Line(const Speech& speech) {
    return Translate("Dialogues/" + speech.Text);
}

// Replaces each known "{Key}" in the text and leaves unknown ones as they stand. Variables are
// applied in the order of the settings, so a value that contains the placeholder of a later
// variable is filled in too.
std::string DialogueManager::InjectVariables(std::string text) const {
    for (const DialogVariable& variable : _config->Variables) {
        const std::string placeholder = "{" + variable.Key + "}";
        const std::string value = variable.Provider ? variable.Provider->GetValue() : std::string();
        // The search goes on behind the inserted value, so a value that contains its own
        // placeholder cannot loop forever. With Name set to "Ann", "Hi {Name}!" matches at 3,
        // becomes "Hi Ann!", and the search resumes at 6.
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

Routine DialogueManager::Play(YieldInstructionProcessor* processor, const DialogueConfig* dialogue) {
    if (dialogue->CloseWindows) {
        _windowManager->CloseAll();
    }
    RectTransform& layer = _uiManager->Root()->Layer(_config->Layer);
    DialogueView& view = Instantiate(*_config->DialogueViewPrefab, &layer.GetTransform());
    _dialogueView = &view;
    _speechViews.clear();
    view.FadeImage->SetAlpha(dialogue->Fade);
    // Stays hidden while the speeches run and is shown after the last one.
    view.SkipPanel->HideImmediate();
    co_await processor->Run(view.MainPanel->ShowRoutine());

    const AudioConfig& audio = _configProvider->Get<AudioConfig>();
    // The panel goes with its UI root, at the start of the next location, and the dialogue with it.
    const Handle<DialogueView> panel = &view;
    for (const Speech& speech : *dialogue) {
        // The panel may have been destroyed during the wait before this point, which would leave
        // view dangling. The handle is therefore tested after each wait and before view is used
        // again.
        if (!panel) {
            co_return;
        }
        SpeechView& bubble = Instantiate(*_config->SpeechViewPrefab, &view.SpeechAnchor->GetTransform());
        // Recorded at once, so that Dispose finds the bubble if the routine is stopped before the
        // next one.
        _speechViews.emplace_back(&bubble);
        const bool isLeft = speech.Side == Side::Left;
        bubble.Construct(speech.Character->Image, isLeft ? _config->LeftPlate : _config->RightPlate,
                         InjectVariables(SpeakerName(speech)), InjectVariables(Line(speech)),
                         static_cast<int>(speech.Side));
        // It grows from nothing, and the bubbles above make room as it does.
        RectTransform& rect = *bubble.GetObject().GetComponent<RectTransform>();
        const float height = rect.Size().y;
        rect.SetSize(Axis::Vertical, 0);
        // The layouts are rebuilt at each step of the growth, otherwise the other bubbles would
        // not follow the changing height.
        TweenValue(&bubble, 0.0f, height, _config->SpeechAnimationDuration, [&rect](float value) {
            rect.SetSize(Axis::Vertical, value);
            RebuildLayouts();
        });
        RebuildLayouts();
        if (speech.Character->DialogTrack) {
            _audioManager->PlayOneShot(speech.Character->DialogTrack);
        }
        if (audio.SpeechAppearanceTrack) {
            _audioManager->PlayOneShot(audio.SpeechAppearanceTrack);
        }
        // Built anew for each speech because WaitAny takes the list over. With a delay of 3, a tap
        // after 1 second brings the next bubble at 1 second; without a tap it comes at 3.
        InstructionList waits = WaitForTap(view);
        waits.push_back(std::make_shared<WaitSeconds>(_config->SpeechDelay));
        co_await InstructionProcessorExtensions::WaitAny(*processor, std::move(waits));
    }

    if (!panel) {
        co_return;
    }
    co_await processor->Run(view.SkipPanel->ShowRoutine());
    if (!panel) {
        co_return;
    }
    // No delay is added this time, so the finished dialogue stays on screen until the player taps.
    co_await InstructionProcessorExtensions::WaitAny(*processor, WaitForTap(view));
    if (panel) {
        co_await view.MainPanel->HideRoutine();
    }
}

// Works at any stage: handles to bubbles that are already gone are skipped, and a second call
// finds no bubbles and no panel.
void DialogueManager::Dispose() {
    for (const Handle<SpeechView>& bubble : _speechViews) {
        if (bubble) {
            Destroy(&bubble->GetObject());
        }
    }
    _speechViews.clear();
    if (_dialogueView) {
        Destroy(&_dialogueView->GetObject());
    }
    _dialogueView = nullptr;
}

}  // namespace cr
