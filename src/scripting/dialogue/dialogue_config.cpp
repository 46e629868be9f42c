/*
 * Binds the data of dialogues, their speakers and their common look to the fields that the
 * dialogue code reads. Required marks what that code uses without a null check, such as a speech's
 * character or the prefabs.
 */
#include "scripting/dialogue/dialogue_config.h"

#include "app/audio/audio_track.h"
#include "engine/canvas/graphics/sprite.h"
#include "ui/root/ui_layer_config.h"
#include "ui/tutorial/dialogue_view.h"
#include "ui/tutorial/speech_view.h"

namespace cr {

DESCRIBE(DialogueCharacterConfig) {
    FIELD(Image).Required();
    FIELD(Name).Required();
    // Optional: a speaker without a track talks silently, as the code that shows a bubble checks
    // for null.
    FIELD(DialogTrack);
}

DESCRIBE(Speech) {
    FIELD(Character).Required();
    FIELD(Side);
    FIELD(Text).Required();
}

DESCRIBE(DialogueConfig) {
    FIELD(_speeches);
    FIELD(CloseWindows);
    FIELD(Fade);
}

DESCRIBE(ConstantStringProvider) {
    FIELD(_value);
}

DESCRIBE(DialogVariable) {
    FIELD(Key).Required();
    FIELD(Provider).Required();
}

DESCRIBE(DialogueSystemConfig) {
    FIELD(SpeechDelay);
    FIELD(SpeechAnimationDuration);
    FIELD(LeftPlate).Required();
    FIELD(RightPlate).Required();
    FIELD(DialogueViewPrefab).Required();
    FIELD(SpeechViewPrefab).Required();
    FIELD(Layer).Required();
    FIELD(Variables);
}

}  // namespace cr
