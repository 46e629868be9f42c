#pragma once

#include <optional>

#include "app/startup/i_initialization_manager.h"
#include "boot/game.h"
#include "economy/location/i_location_manager.h"
#include "economy/wallet/i_wallet_manager.h"
#include "support/engine_test.h"
#include "support/start_up.h"

namespace cr {

// The game's real services and content, with the files that a test adds, started on an empty scene with the start-up
// work done and the wallet open. Restart ends the game as a kill would and starts it again on the same saves; what the
// test did since the last frame counts as a frame of its own, whose end saved it.
class GameTest : public EngineTest {
protected:
    explicit GameTest(std::map<std::string, std::string> files = {}) : _files(std::move(files)) {
        _files.emplace("scenes/test_empty.jsonc", "{}");
    }

    void SetUp() override {
        _engine.reset();
        Restart();
    }
    void TearDown() override { _game.reset(); }

    void Restart() {
        EndTheFrame();
        _game.reset();
        GameSetup setup;
        setup.Files = _files;
        setup.FirstScene = "test_empty";
        _game.emplace(_host, setup);
        ASSERT_EQ(RunStartUp(Service<IInitializationManager>(), [this] { Play(1); }), TaskStatus::Succeeded);
        const ILocationManager& locations = Service<ILocationManager>();
        Service<IWalletManager>().Initialize(locations.CurrentLocationIndex(), locations.IsNewLocation());
    }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _game->GetEngine().Step();
        }
    }
    void PlaySeconds(double seconds) { Play(RoundToInt(seconds / FrameTime::Step)); }

    std::map<std::string, std::string> _files;
    std::optional<Game> _game;
};

}  // namespace cr
