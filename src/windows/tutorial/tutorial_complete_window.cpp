/*
 * Plays the audio config's sound once as the window is initialized, if the config names one, and
 * closes the window on a click, listening until `_disposable` is disposed.
 */
#include "windows/tutorial/tutorial_complete_window.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "engine/canvas/controls/button.h"

namespace cr {

DESCRIBE(TutorialCompleteWindow) {
    FIELD(closeBackButton).Required();
}

void TutorialCompleteWindow::Initialize() {
    if (const AudioTrack* track = _configProvider->Get<AudioConfig>().QuestConditionsMetTrack) {
        _audioManager->PlayOneShot(track);
    }
    closeBackButton->Clicked.AddListener(this, [this] { Close(); }).AddTo(_disposable);
}

}  // namespace cr
