/*
 * Plays one-shot sounds from pointer events, skipping a track that is not set.
 */
#include "ui/buttons/sound_button.h"

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"

namespace cr {

DESCRIBE(SoundButton) {
    FIELD(btnUpSoundName);
    FIELD(btnDownSoundName);
    FIELD(_isActive);
}

void SoundButton::ActiveDown() {
    if (btnDownSoundName) {
        _audioManager->PlayOneShot(btnDownSoundName);
    }
}

// Doesn't look at _isActive, which only the pointer handlers test: a direct call, such as
// HoldClickButton's on each repeat, sounds even when switched off.
void SoundButton::ActiveUp() {
    if (btnUpSoundName) {
        _audioManager->PlayOneShot(btnUpSoundName);
    }
}

void SoundButton::OnPointerDown(const PointerEvent&) {
    if (_isActive) {
        ActiveDown();
    }
}

void SoundButton::OnPointerUp(const PointerEvent&) {
    if (_isActive) {
        ActiveUp();
    }
}

}  // namespace cr
