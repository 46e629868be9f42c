/*
 * Checks when sounds start and end, which channels they hold and how loud they are, without a real
 * device. Beep makes a playing source; Record swaps in an output that keeps the gain of each open
 * channel in the fixture's _gains, where the tests read it. A test that does not call Record runs
 * with no output set, and the last one opens SDL devices directly.
 */
#include <SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_device.h"
#include "support/engine_test.h"
#include "synth/instruments.h"
#include "synth/wave_file.h"

namespace cr {
namespace {

// Shows the gain of each channel that is in use.
class RecordingOutput : public IAudioOutput {
public:
    explicit RecordingOutput(std::map<int, float>& gains) : _gains(gains) {}

    std::optional<int> Play(const AudioClip&, bool, float gain) override {
        // Channels count up from 0 and are not reused, so the first sound after Record is found at
        // 0.
        _gains[_next] = gain;
        return _next++;
    }
    void SetGain(int channel, float gain) override { _gains.at(channel) = gain; }
    // A channel that is released twice, or was never given out, fails the test here.
    void Release(int channel) override { EXPECT_EQ(_gains.erase(channel), 1u); }
    void SetPaused(bool) override {}

private:
    std::map<int, float>& _gains;
    int _next = 0;
};

class AudioTest : public EngineTest {
protected:
    // Members of this class go before those of the base, so without this the engine would outlive
    // _gains, to which its output holds a reference.
    ~AudioTest() override { _engine.reset(); }

    void SetUp() override {
        ASSERT_TRUE(WriteWave(_sounds.Path() / "beep.wav", Sine(0.5, Steady(440))));
        GameContent().AddFolder(_sounds.Path());
        LoadContent({{"mixer.jsonc", R"({ "$assets": {
            "effects": { "$type": "AudioMixerGroup", "VolumeParameter": "Effects" },
            "main": { "$type": "AudioMixer", "Groups": ["effects"] } } })"}});
    }

    static AudioSource& Beep(bool loop) {
        AudioSource& source = SceneObject::Create("source").AddComponent<AudioSource>();
        source.Clip = &GameContent().Get<AudioClip>("beep");
        source.Group = &GameContent().Get<AudioMixerGroup>("effects");
        source.Loop = loop;
        source.Play();
        return source;
    }

    void Record() { System<AudioSystem>().SetOutput(std::make_unique<RecordingOutput>(_gains)); }

    TemporaryFolder _sounds;
    std::map<int, float> _gains;
};

TEST_F(AudioTest, WithoutADeviceASoundLastsItsLengthEvenWhileTimeStandsStill) {
    Time().Scale = 0;
    const AudioSource& once = Beep(false);
    const AudioSource& looped = Beep(true);
    // The beep lasts 0.5 seconds: it plays at 0.45 and is over at 0.55, even at a time scale of 0.
    Wait(0.45);
    EXPECT_TRUE(once.IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
}

TEST_F(AudioTest, ChannelsAreGivenBackAndNotSpentOnDoubles) {
    Record();
    Beep(false);
    Beep(false);
    AudioSource& looped = Beep(true);
    looped.Play();
    // Four plays hold two channels: the two single beeps of the same moment share one, and the
    // looped source keeps one although it was played twice.
    EXPECT_EQ(_gains.size(), 2u);
    Wait(1);
    EXPECT_EQ(_gains.size(), 1u);
    DestroyObjectOf(&looped);
    EXPECT_TRUE(_gains.empty());
}

TEST_F(AudioTest, GainFollowsTheMixerAndTheListener) {
    Record();
    AudioSource& source = Beep(true);
    source.MinDistance = 10;
    source.MaxDistance = 110;
    SceneObject::Create("ear").AddComponent<AudioListener>().GetTransform().SetPosition({0, 50, 0});
    struct Case {
        float Decibels;
        float Blend;
        AudioRolloffMode Mode;
        float Gain;
    };
    // -20 decibels are a gain of 10^(-20/20) = 0.1, while -80 counts as silence, not as 0.0001.
    // The ear is 50 away: linear rolloff gives (110 - 50) / (110 - 10) = 0.6, and logarithmic
    // gives 10 / 50 = 0.2, which a blend of 0.5 mixes with the full 1 to 0.6.
    for (const Case& test : {Case{-20, 0, AudioRolloffMode::Linear, 0.1f},
                             {-80, 0, AudioRolloffMode::Linear, 0},
                             {0, 1, AudioRolloffMode::Linear, 0.6f},
                             {0, 0.5f, AudioRolloffMode::Logarithmic, 0.6f}}) {
        GameContent().Get<AudioMixer>("main").SetFloat("Effects", test.Decibels);
        source.SpatialBlend = test.Blend;
        source.RolloffMode = test.Mode;
        Step();
        EXPECT_NEAR(_gains.at(0), test.Gain, 1e-6);
    }
}

TEST_F(AudioTest, ADeviceIsOpenedOnlyWhereThereIsOne) {
    // The last argument makes SDL replace a value that is already set; otherwise the second call
    // would change nothing. "dummy" is SDL's own driver that needs no hardware.
    SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(OpenSoundDevice(), nullptr);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = OpenSoundDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Play(GameContent().Get<AudioClip>("beep"), false, 1), 0);
}

}  // namespace
}  // namespace cr
