/*
 * Script steps that play a whole dialogue or show and hide one loose bubble. PlayDialogue leaves
 * the work to the dialogue manager, while ShowSingleSpeech builds its bubble itself and stores it
 * under a name that HideSingleSpeech must repeat to remove it.
 */
#include "scripting/dialogue/dialogue_instructions.h"

#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "engine/tween/tween.h"
#include "scripting/dialogue/dialogue_manager.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/tutorial/speech_view.h"

namespace cr {

DESCRIBE(PlayDialogue) {
    FIELD(dialogueConfig).Required();
}

Routine PlayDialogue::Execute(YieldInstructionProcessor& processor) {
    co_await processor.Run(_dialogueManager->Play(&processor, dialogueConfig));
}

// Play itself only hides the panel, so destroying the panel and its bubbles is left to this call.
void PlayDialogue::Dispose() {
    _dialogueManager->Dispose();
}

DESCRIBE(ShowSingleSpeech) {
    FIELD(speech);
    FIELD(name).Required();
    FIELD(height);
}

Routine ShowSingleSpeech::Execute(YieldInstructionProcessor& processor) {
    const auto& config = _configProvider->Get<DialogueSystemConfig>();
    SpeechView& bubble = Instantiate(*config.SpeechViewPrefab, &_uiManager->Root()->Layer(config.Layer).GetTransform());
    bubble.Construct(speech.Character->Image, speech.Side == Side::Left ? config.LeftPlate : config.RightPlate,
                     DialogueManager::SpeakerName(speech), DialogueManager::Line(speech),
                     static_cast<int>(speech.Side));
    if (speech.Character->DialogTrack) {
        _audioManager->PlayOneShot(speech.Character->DialogTrack);
    }
    RectTransform& rect = *bubble.GetObject().GetComponent<RectTransform>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
    // The full height is read before the bubble is collapsed to 0, as the tween needs it as its
    // end value.
    const float grown = rect.Size().y;
    rect.SetSize(Axis::Vertical, 0);
    TweenValue(&bubble, 0.0f, grown, config.SpeechAnimationDuration,
               [&rect](float value) { rect.SetSize(Axis::Vertical, value); });
    // Stores a handle to the scene object, not to the SpeechView, which is the type
    // HideSingleSpeech asks for.
    processor.AddVariable(name, Handle<Object>(&bubble.GetObject()));
    co_await NextFrame();
}

DESCRIBE(HideSingleSpeech) {
    FIELD(name).Required();
}

Routine HideSingleSpeech::Execute(YieldInstructionProcessor& processor) {
    SceneObject* bubble = processor.GetVariable<SceneObject>(name);
    processor.RemoveVariable(name);
    // Null when there is no bubble to remove, for instance because it is already gone; the
    // variable is dropped all the same.
    if (bubble) {
        Destroy(bubble);
    }
    co_await NextFrame();
}

}  // namespace cr
