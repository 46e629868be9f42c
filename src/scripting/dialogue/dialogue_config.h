#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/handle.h"

namespace cr {

class AudioTrack;
class DialogueView;
class Sprite;
class SpeechView;
class UILayerConfig;

// Which side a speaker talks from. The value mirrors the bubble.
enum class Side { Left = -1, Right = 1 };

// A speaker of dialogues: a portrait, a name and a voice. Not the kind of a city character.
class DialogueCharacterConfig : public Asset {
    REFLECTED(DialogueCharacterConfig, Asset)

public:
    const Sprite* Image = nullptr;
    // The name's term, after "Heroes/".
    std::string Name;
    const AudioTrack* DialogTrack = nullptr;
};

// One line of one speaker.
struct Speech {
    RECORD(Speech)

    const DialogueCharacterConfig* Character = nullptr;
    cr::Side Side = Side::Left;
    // The line's term, after "Dialogues/".
    std::string Text;
};

// Speeches shown one after another in a dimmed panel.
class DialogueConfig : public Asset {
    REFLECTED(DialogueConfig, Asset)

public:
    const std::vector<Speech>& Speeches() const { return _speeches; }
    auto begin() const { return _speeches.begin(); }
    auto end() const { return _speeches.end(); }

    bool CloseWindows = true;
    // The opacity of the dimming.
    float Fade = 0.3f;

private:
    std::vector<Speech> _speeches;
};

// Gives the value of a placeholder of dialogue texts.
class IVariableProvider {
public:
    virtual ~IVariableProvider() = default;

    virtual std::string GetValue() const = 0;
};

class ConstantStringProvider : public Object, public IVariableProvider {
    REFLECTED(ConstantStringProvider, Object)

public:
    std::string GetValue() const override { return _value; }

private:
    std::string _value;
};

// A placeholder "{Key}" of dialogue texts.
struct DialogVariable {
    RECORD(DialogVariable)

    std::string Key;
    std::shared_ptr<IVariableProvider> Provider;
};

// How dialogues look and pace themselves, for the whole game.
class DialogueSystemConfig : public Asset {
    REFLECTED(DialogueSystemConfig, Asset)

public:
    // Seconds a bubble stays before the next when the player does not tap.
    float SpeechDelay = 3;
    float SpeechAnimationDuration = 0.25f;
    const Sprite* LeftPlate = nullptr;
    const Sprite* RightPlate = nullptr;
    Handle<DialogueView> DialogueViewPrefab;
    Handle<SpeechView> SpeechViewPrefab;
    // Where panels and single bubbles go.
    const UILayerConfig* Layer = nullptr;
    std::vector<DialogVariable> Variables;
};

}  // namespace cr
