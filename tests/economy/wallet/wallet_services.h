#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/analytics/analytics_services.h"
#include "app/audio/audio_manager.h"
#include "app/lifecycle/object_creator.h"
#include "economy/wallet/wallet_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/host/files.h"
#include "framework/filters/unit_manager.h"
#include "meta/rewards/reward_reports.h"
#include "support/engine_test.h"
#include "support/start_up.h"
#include "synth/instruments.h"
#include "synth/wave_file.h"

namespace cr {

// The wallet and the services it works with, on content of the test's own, and restartable on the same saves.
// The analytics journal and the playing sounds are what the host lets a test see.
class WalletServicesTest : public EngineTest {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    // Three currencies: "coin" converts into "score", and the wallet shows "gem" first.
    static constexpr const char* Currencies = R"({ "$assets": {
        "gem": { "$type": "CurrencyConfig" },
        "coin": { "$type": "CurrencyConfig", "ConvertTo": "score" },
        "score": { "$type": "CurrencyConfig" },
        "wallet": { "$type": "WalletConfig", "Currencies": ["gem", "coin", "score"] },
        "collect": { "$type": "DefaultAudioTrack", "Clip": "beep" },
        "other": { "$type": "DefaultAudioTrack", "Clip": "hum" },
        "sounds": { "$type": "AudioMixerGroup", "VolumeParameter": "Sounds" },
        "mixer": { "$type": "AudioMixer", "Groups": ["sounds"] },
        "audio": { "$type": "AudioConfig", "Mixer": "mixer", "MusicVolumeName": "Sounds", "SoundsVolumeName": "Sounds",
            "ResourceCollectTrack": "collect",
            "AmbientTrack": "other", "MusicTrack": "other", "ButtonClickTrack": "other",
            "SpeechAppearanceTrack": "other", "BusinessIncomeCollectTrack": "other",
            "BusinessStageCompleteTrack": "other", "ActivateBusinessTrack": "other", "BusinessStartUpgrade":
            "other", "BusinessUpgrade": "other", "QuestConditionsMetTrack": "other", "VictoryBattle":
            "other", "LoseBattle": "other", "OpenWindow": "other", "OpenChest": "other", "OpenHero":
            "other", "UpgradeHero": "other", "TakeRewardOnWindow": "other", "MergeTransport": "other",
            "UpgradeTransport": "other", "StartScouting": "other", "OpenScoutingWindow": "other",
            "RepaintingAfterRaid": "other" } } })";

    // Ends the running game as a kill would, and starts one on the same saves, with these files besides the currencies.
    void Start(const Files& files = {}) {
        _engine.reset();
        _engine = std::make_unique<Engine>(_host);
        if (!WriteWave(_sounds.Path() / "beep.wav", Sine(0.2, Steady(440))) ||
            !WriteWave(_sounds.Path() / "hum.wav", Sine(0.2, Steady(110)))) {
            ADD_FAILURE() << "No sound to play";
        }
        GameContent().AddFolder(_sounds.Path());
        GameContent().AddFile("configs/time_services.jsonc", R"({ "$type": "TimeServicesConfig" })");
        GameContent().AddFile("configs/currencies.jsonc", Currencies);
        AnalyticsServices::AddConfigs(GameContent());
        for (const auto& [path, text] : files) {
            GameContent().AddFile(path, text);
        }
        GameContent().Load();
        Container& services = _engine->Services();
        BindSavingServices(services);
        AnalyticsServices::Bind(services);
        services.Bind<AudioManager>();
        services.Bind<AudioSourcePool>();
        services.Bind<ObjectCreator>();
        services.Bind<UnitManager>();
        services.Bind<WalletManager>();
        BindMore(services);
        EXPECT_EQ(StartServices(services, [this] { Step(); }), TaskStatus::Succeeded);
    }
    // Services that a test needs besides the wallet's, bound after it.
    virtual void BindMore(Container&) {}

    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    // Starts the wallet on a record of these balances, as a restart on the same location does.
    static void ResumeWallet(std::map<std::string, double> balances) {
        auto record = std::make_shared<WalletManager::PersistentData>();
        record->Currencies = std::move(balances);
        Service<IProgressManager>().Set(WalletManager::SaveKey, record);
        Wallet().Initialize(0, false);
    }
    static const CurrencyConfig* Currency(std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); }

    static int PlayingSounds() {
        return static_cast<int>(std::ranges::count_if(Scenes().FindComponents<AudioSource>(),
                                                      [](const AudioSource* source) { return source->IsPlaying(); }));
    }
    std::string SavedFile(const std::string& key) const {
        EndTheFrame();
        return ReadFile(_host.DataFolder() / "Saves" / (key + ".json")).value_or("");
    }
    std::vector<std::string> RewardReports() const { return cr::RewardReports(_host.DataFolder()); }

    TemporaryFolder _sounds;
};

}  // namespace cr
