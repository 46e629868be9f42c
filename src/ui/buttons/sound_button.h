#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/component.h"

namespace cr {

class AudioTrack;
class IAudioManager;

// Plays a sound when a finger presses the button, and another when it lets go. Either may be left out.
class SoundButton : public Component, public IPressHandler {
    REFLECTED(SoundButton, Component)

public:
    void ActiveDown();
    void ActiveUp();
    // Off, it stays silent.
    void ChangeActive(bool isActive) { _isActive = isActive; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    const AudioTrack* btnUpSoundName = nullptr;
    const AudioTrack* btnDownSoundName = nullptr;
    Injected<IAudioManager> _audioManager;
    bool _isActive = true;
};

}  // namespace cr
