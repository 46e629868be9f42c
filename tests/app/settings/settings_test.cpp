/*
 * Runs a whole Game on the simulated host to check that sound and picture settings reach the audio
 * mixer and the world renderer. Most tests set the draw rate as the machine's speed or change a
 * setting, play some seconds of frames, then read the mixer, the resolution step or the shadows.
 * Restart builds a new Game on the same host, which separates what is saved from what lives only
 * in memory. The clip test at the end needs content but no Game.
 */
#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/consent/consent_popup.h"
#include "app/saves/i_progress_manager.h"
#include "app/scenes/i_scene_manager.h"
#include "app/settings/setting_manager.h"
#include "boot/game.h"
#include "engine/canvas/controls/button.h"
#include "engine/render/world_renderer.h"
#include "support/engine_test.h"
#include "support/start_up.h"

namespace cr {
namespace {

// Runs the real services on the game's own content, and can restart them on the same saves.
class SoundAndSettingsTest : public EngineTest {
protected:
    void SetUp() override {
        // The fixture's own engine goes first, because the Game that Restart builds brings
        // another.
        _engine.reset();
        // As if the player had accepted the consent dialog before, which holds the start-up work back.
        _host.Preferences().SetInt("cons", 1);
        Restart();
    }

    void Restart() {
        EndTheFrame();
        // The host outlives the Game, so preferences written by the old one are there when the new
        // one starts.
        _game.reset();
        _game.emplace(_host);
        Play(3);
    }
    void Play(double seconds) {
        // The bound is a double, so a part of a frame still steps once: Play(0.01) compares
        // against 0.6 and runs frame 0.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            _game->GetEngine().Step();
        }
    }

    static ISettingManager& Settings() { return Service<ISettingManager>(); }
    static float Decibels(std::string_view parameter) { return GetConfig<AudioConfig>().Mixer->GetFloat(parameter); }

    std::optional<Game> _game;
};

TEST_F(SoundAndSettingsTest, OneShotsGiveTheirSourcesBackAndLoopsKeepTheirs) {
    IAudioManager& audio = Service<IAudioManager>();
    const AudioTrack* click = GetConfig<AudioConfig>().ButtonClickTrack;
    const Handle<AudioSource> loop = audio.PlayLoop(click);
    const Handle<AudioSource> first = audio.PlayOneShot(click);
    // The first click is still sounding, so the second needs another source. After a second of
    // play the first source is free and is handed out again, while the loop still holds its own.
    EXPECT_NE(audio.PlayOneShot(click).Get(), first.Get());
    Play(1);
    EXPECT_EQ(audio.PlayOneShot(click).Get(), first.Get());
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->GetObject().Name(), "click Source");

    // Volumes outside 0 to 1 are clamped, and the middle value lies on a straight line from -80 to
    // 0: -80 + 0.5 * 80 = -40.
    for (const auto& [volume, decibels] : {std::pair{-1.0f, -80}, {0.5f, -40}, {2.0f, 0}}) {
        audio.SetSoundVolume(volume);
        EXPECT_EQ(Decibels("SoundsVolume"), decibels);
    }
}

TEST_F(SoundAndSettingsTest, ASwitchActsAtOnceAndSurvivesARestartThatMendsABadStep) {
    // Writes a step far beyond the list straight into the saved data, past the setters, for the
    // restart to mend.
    Service<IProgressManager>().TryGet<SettingManager::PersistentData>("Setting")->CurrentResolutionId = 99;
    Settings().SetIsMusicOn(false);
    EXPECT_EQ(Decibels("MusicVolume"), -80);
    Restart();
    EXPECT_EQ(Decibels("MusicVolume"), -80);
    EXPECT_EQ(Decibels("SoundsVolume"), 0);
    // The id 99 ends up on the last step, 50 percent, yet the renderer still starts at full scale.
    EXPECT_EQ(Settings().GetCurrentResolutionItem().Value, 50);
    EXPECT_EQ(System<WorldRenderer>().RenderScale, 1);
}

// The window measures how many frames it draws each second; here the machine's speed is set instead.
TEST_F(SoundAndSettingsTest, TheStartIsNotMeasuredOnlyTheCityInPlay) {
    EndTheFrame();
    _game.reset();
    // Without this key the consent dialog appears again and holds the start back.
    _host.Preferences().DeleteKey("cons");
    _game.emplace(_host);
    // A start that draws a frame every fifth of a second while the player reads the consent dialog for eight
    // seconds, the city loads and settles, and smoothly afterwards.
    Time().DrawRate = 5;
    int loads = 0;
    Service<ISceneManager>().OnFinishLoadChanged.AddListener(&Settings(), [&] { ++loads; });
    Play(8);
    ConsentPopup* consent = Scenes().FindComponent<ConsentPopup>();
    ASSERT_NE(consent, nullptr);
    consent->GetObject().Find("acceptButton")->GetComponent<Button>()->Clicked.Invoke();
    // Stops at the first finished load; the bound of 600 rounds keeps a load that never ends from
    // hanging the test.
    for (int frame = 0; loads == 0 && frame < 600; ++frame) {
        Play(FrameTime::Step);
    }
    Play(4);
    Time().DrawRate = 60;
    Play(12);
    ASSERT_EQ(loads, 1);
    EXPECT_EQ(System<WorldRenderer>().RenderScale, 1);

    // A city that is slow by itself is still lowered.
    Time().DrawRate = 29;
    Play(10);
    EXPECT_LT(System<WorldRenderer>().RenderScale, 1);
}

TEST_F(SoundAndSettingsTest, ARestartAfterADowngradeDrawsAtFullResolutionUntilTheNextStepGoesOnFromTheSavedOne) {
    Time().DrawRate = 29;
    // Eight steps of five seconds, with ten seconds over: five lower the resolution from 100 to
    // 75, the sixth drops the shadows, and two more reach 65.
    Play(8 * 5 + 10);
    ASSERT_EQ(Settings().GetCurrentResolutionItem().Value, 65);
    ASSERT_FALSE(Settings().GetShadow());

    Restart();
    EXPECT_EQ(System<WorldRenderer>().RenderScale, 1);
    EXPECT_FALSE(System<WorldRenderer>().ShadowsEnabled);
    Time().DrawRate = 29;
    Play(15);
    // The next step goes from the saved 65 to 60, which is id 8 counting from 100 as id 0.
    // Starting again from full scale would have given 95.
    EXPECT_FLOAT_EQ(System<WorldRenderer>().RenderScale, 0.6f);
    EXPECT_EQ(Settings().GetCurrentResolutionId(), 8);
}

TEST_F(SoundAndSettingsTest, ASlowMachineLosesResolutionThenShadowsThenMoreResolution) {
    // A rate of 30 is still good enough: after twelve seconds the record below begins at 100 with
    // shadows. One frame less sets off the steps.
    Time().DrawRate = 30;
    Play(12);
    Time().DrawRate = 29;
    std::string steps;
    for (int i = 0; i < 14; ++i) {
        const WorldRenderer& renderer = System<WorldRenderer>();
        const std::string step = Format("{0:F0}{1} ", renderer.RenderScale * 100, renderer.ShadowsEnabled ? "s" : "");
        // Samples that repeat the last entry are dropped, so the timing need not match exactly.
        // The "s" keeps "75s " and "75 " apart, which makes the loss of shadows an entry of its
        // own.
        steps += steps.ends_with(step) ? "" : step;
        Play(5);
    }
    EXPECT_EQ(steps, "100s 95s 90s 85s 80s 75s 75 70 65 60 55 50 ");
}

using AudioTrackTest = EngineTest;

TEST_F(AudioTrackTest, ARandomizedTrackNeverRepeatsAClipUnlessItHasNoOther) {
    GameContent().AddFolder(ProjectRoot() / "content/sounds");
    // The clip punch_2 is listed twice, so avoiding only the last position would not do: the clips
    // themselves must differ.
    LoadContent({{"tracks.jsonc", R"({ "$assets": {
        "punches": { "$type": "RandomizedAudioTrack", "Clips": ["punch_1", "punch_2", "punch_2", "punch_3"] },
        "single": { "$type": "RandomizedAudioTrack", "Clips": ["swing"] } } })"}});
    const AudioClip* previous = nullptr;
    for (int i = 0; i < 30; ++i) {
        const AudioClip* clip = GameContent().Get<AudioTrack>("punches").Clip();
        // The exchange hands back the clip of the round before and stores the current one for the
        // next.
        EXPECT_NE(clip, std::exchange(previous, clip));
        EXPECT_NE(GameContent().Get<AudioTrack>("single").Clip(), nullptr);
    }
}

}  // namespace
}  // namespace cr
