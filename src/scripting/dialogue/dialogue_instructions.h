#pragma once

#include "engine/services/injected.h"
#include "scripting/dialogue/dialogue_config.h"
#include "scripting/processor/base_yield_instruction.h"

namespace cr {

class IAudioManager;
class IConfigProvider;
class IDialogueManager;
class IUIManager;

// Plays a dialogue and waits for its end. Its panel goes when the step ends or is stopped.
class PlayDialogue : public BaseYieldInstruction {
    REFLECTED(PlayDialogue, BaseYieldInstruction)

public:
    explicit PlayDialogue(const DialogueConfig* dialogue = nullptr) : Base("Play Dialogue"), dialogueConfig(dialogue) {}

    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override;

private:
    const DialogueConfig* dialogueConfig = nullptr;
    Injected<IDialogueManager> _dialogueManager;
};

// Puts one bubble on the dialogue layer, without a panel, and keeps it in a processor variable.
class ShowSingleSpeech : public BaseYieldInstruction {
    REFLECTED(ShowSingleSpeech, BaseYieldInstruction)

public:
    ShowSingleSpeech() : Base("Show Single Speech") {}

    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Speech speech;
    std::string name;
    // The bubble's vertical anchored position.
    float height = 0;
    Injected<IConfigProvider> _configProvider;
    Injected<IUIManager> _uiManager;
    Injected<IAudioManager> _audioManager;
};

// Removes the bubble that a ShowSingleSpeech keeps in the variable.
class HideSingleSpeech : public BaseYieldInstruction {
    REFLECTED(HideSingleSpeech, BaseYieldInstruction)

public:
    HideSingleSpeech() : Base("Hide Single Speech") {}

    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string name;
};

}  // namespace cr
