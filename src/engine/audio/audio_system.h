#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/i_audio_output.h"
#include "engine/frame/engine.h"

namespace cr {

// Keeps track of the playing sources and, once it has an output, makes them heard.
class AudioSystem : public EngineSystem {
public:
    // Whoever shows the game passes OpenSoundDevice(), once and before anything plays. Null leaves the game silent.
    void SetOutput(std::unique_ptr<IAudioOutput> output);

    void SetListener(AudioListener& listener) { _listener = listener; }
    Vec3 ListenerPosition() const;

    // For AudioSource.
    void Start(AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void OnPhase(FramePhase phase) override;

private:
    struct Voice {
        Handle<AudioSource> Source;
        const AudioClip* Clip = nullptr;
        double StartTime = 0;
        bool Loops = false;
        std::optional<int> Channel;
    };

    bool IsDoubled(const Voice& voice) const;
    template <class Predicate>
    void EndVoices(Predicate hasEnded);

    std::unique_ptr<IAudioOutput> _output;
    std::vector<Voice> _voices;
    Handle<AudioListener> _listener;
};

}  // namespace cr
