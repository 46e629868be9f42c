/*
 * Declares the service that plays dialogues, built on injected config, UI, audio and window
 * services. What it keeps between calls is a config pointer and handles to one dialogue view and a
 * list of speech views.
 */
#pragma once

#include <vector>

#include "app/startup/i_initializable.h"
#include "engine/services/injected.h"
#include "scripting/dialogue/i_dialogue_manager.h"

namespace cr {

class DialogueSystemConfig;
class DialogueView;
class IAudioManager;
class IConfigProvider;
class IUIManager;
class IWindowManager;
class SpeechView;
struct Speech;

class DialogueManager : public Object, public IDialogueManager, public IInitializableSync {
public:
    void Initialize() override;

    Routine Play(YieldInstructionProcessor* processor, const DialogueConfig* dialogue) override;
    void Dispose() override;
    std::string InjectVariables(std::string text) const override;

    // The speaker's name and line, as the player reads them, without placeholders filled.
    static std::string SpeakerName(const Speech& speech);
    static std::string Line(const Speech& speech);

private:
    Injected<IConfigProvider> _configProvider;
    Injected<IUIManager> _uiManager;
    Injected<IAudioManager> _audioManager;
    Injected<IWindowManager> _windowManager;
    // A plain pointer: this class does not own the config, and it is null until assigned.
    const DialogueSystemConfig* _config = nullptr;
    // Views are held by handle because they can be destroyed elsewhere, so each needs a test
    // before use.
    Handle<DialogueView> _dialogueView;
    std::vector<Handle<SpeechView>> _speechViews;
};

}  // namespace cr
