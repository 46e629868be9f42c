/*
 * Keeps one voice for each playing source and passes it on to the output if there is one. Start
 * adds a voice, and Stop or the End phase removes it and gives its channel back. Times come from
 * the unscaled clock and not from the output, so a silent game sees sounds end at the same
 * moments.
 */
#include "engine/audio/audio_system.h"

namespace cr {

void AudioSystem::SetOutput(std::unique_ptr<IAudioOutput> output) {
    _output = std::move(output);
    if (_output) {
        Engine::Current().PauseChanged.AddListener(this, [this](bool paused) { _output->SetPaused(paused); });
    }
}

Vec3 AudioSystem::ListenerPosition() const {
    return _listener ? _listener->GetTransform().Position() : Vec3(0);
}

void AudioSystem::Start(AudioSource& source) {
    Voice voice{source, source.Clip, Time().UnscaledNow, source.Loop, std::nullopt};
    // Tested before the voice joins the list, or it would find itself there. A voice that gets no
    // channel is recorded all the same, so IsPlaying still holds for its source.
    if (_output && !IsDoubled(voice)) {
        voice.Channel = _output->Play(*voice.Clip, voice.Loops, source.Gain());
    }
    _voices.push_back(voice);
}

void AudioSystem::Stop(const AudioSource& source) {
    EndVoices([&](const Voice& voice) { return voice.Source == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.Source == &source; });
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::End) {
        return;
    }
    // Voices that have lost their source must go first, since the loop below asks each source with
    // a channel for its gain. A clip of 2 seconds started at 10 ends in the first End phase at or
    // after 12.
    EndVoices([](const Voice& voice) {
        return !voice.Source || (!voice.Loops && Time().UnscaledNow >= voice.StartTime + voice.Clip->Length());
    });
    for (const Voice& voice : _voices) {
        if (voice.Channel) {
            _output->SetGain(*voice.Channel, voice.Source->Gain());
        }
    }
}

// Copies of one clip that start in the same frame would add up to one sound, loud enough to distort.
bool AudioSystem::IsDoubled(const Voice& voice) const {
    return !voice.Loops && std::ranges::any_of(_voices, [&](const Voice& other) {
        return other.Clip == voice.Clip && other.StartTime == voice.StartTime;
    });
}

// The predicate is asked twice for a voice with a channel and must answer the same both times.
// Channels are released before the voices are erased, because the voice holds the only record of
// its channel number.
template <class Predicate>
void AudioSystem::EndVoices(Predicate hasEnded) {
    for (const Voice& voice : _voices) {
        if (voice.Channel && hasEnded(voice)) {
            _output->Release(*voice.Channel);
        }
    }
    std::erase_if(_voices, hasEnded);
}

}  // namespace cr
