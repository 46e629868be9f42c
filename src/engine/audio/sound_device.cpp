/*
 * Plays clips through SDL_mixer on a fixed number of channels. OpenSoundDevice starts the audio
 * subsystem and the mixer before it makes the device, whose destructor closes both. Samples are
 * loaded when a clip is first played and stay loaded until then.
 */
#include "engine/audio/sound_device.h"

#include <bitset>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace cr {
namespace {

constexpr int DeviceChannels = 32;
// The rate of the game's own sounds, so that loading them converts nothing.
constexpr int DeviceRate = 22050;
// At 22050 frames a second, one buffer lasts about 23 milliseconds.
constexpr int DeviceBufferFrames = 512;

class SoundDevice final : public IAudioOutput {
public:
    SoundDevice() { Mix_AllocateChannels(DeviceChannels); }

    ~SoundDevice() override {
        // Undoes the opening in reverse: the samples are freed while the mixer is still open, and
        // the subsystem goes last. Entries of clips that failed to load are null, which
        // Mix_FreeChunk ignores.
        for (const auto& [clip, samples] : _samples) {
            Mix_FreeChunk(samples);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::optional<int> Play(const AudioClip& clip, bool loop, float gain) override {
        Mix_Chunk* samples = SamplesOf(clip);
        for (int channel = 0; samples && channel < DeviceChannels; ++channel) {
            // Goes by the caller's claim and not by what is sounding: a channel whose sound has
            // run out is not given away until it is released.
            if (!_taken[channel]) {
                _taken[channel] = true;
                // Set before the sound starts, so that its first samples don't come at the volume
                // of the channel's last user.
                SetGain(channel, gain);
                Mix_PlayChannel(channel, samples, loop ? -1 : 0);
                return channel;
            }
        }
        return std::nullopt;
    }

    // The mixer takes whole steps up to 128, so a gain of 0.5 becomes 64. Anything above 1 is no
    // louder than 1.
    void SetGain(int channel, float gain) override { Mix_Volume(channel, RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME)); }

    void Release(int channel) override {
        Mix_HaltChannel(channel);
        _taken[channel] = false;
    }

    void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

private:
    Mix_Chunk* SamplesOf(const AudioClip& clip) {
        // A failed load stays in the map as null, so it is logged once and not tried again at
        // every Play.
        const auto [entry, isNew] = _samples.try_emplace(&clip, nullptr);
        if (isNew) {
            entry->second = Mix_LoadWAV(clip.AssetFile().c_str());
            if (!entry->second) {
                Log::Error(clip.ToString() + " cannot be played: " + Mix_GetError());
            }
        }
        return entry->second;
    }

    std::unordered_map<const AudioClip*, Mix_Chunk*> _samples;
    std::bitset<DeviceChannels> _taken;
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(DeviceRate, AUDIO_S16SYS, 1, DeviceBufferFrames, nullptr, 0) == 0) {
            return std::make_unique<SoundDevice>();
        }
        // Balances the start of the subsystem when the mixer can't be opened; on success the
        // destructor does this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("There is no sound device, so the game runs silent");
    return nullptr;
}

}  // namespace cr
