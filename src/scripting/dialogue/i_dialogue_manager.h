#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace cr {

class DialogueConfig;
class YieldInstructionProcessor;

// Plays dialogues as stacked speech bubbles on the dialogue layer.
class IDialogueManager {
public:
    virtual ~IDialogueManager() = default;

    // The dialogue's routine, for that processor. Nothing happens before it runs.
    virtual Routine Play(YieldInstructionProcessor* processor, const DialogueConfig* dialogue) = 0;
    // Destroys the last dialogue's bubbles and panel, where they still exist.
    virtual void Dispose() = 0;
    // Replaces each "{Key}" of the configured variables.
    virtual std::string InjectVariables(std::string text) const = 0;
};

}  // namespace cr
