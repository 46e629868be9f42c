#pragma once

#include <chrono>

#include "app/clock/time_manager.h"
#include "app/configs/config_provider.h"
#include "app/lifecycle/app_callbacks_provider.h"
#include "app/saves/local_json_progress_container.h"
#include "app/saves/progress_manager.h"
#include "app/startup/initialization_manager.h"
#include "support/engine_test.h"

namespace cr {

// An engine with the real configs, save store and clock started, which can be ended and started again.
class SavingTest : public EngineTest {
protected:
    SavingTest() { Start(); }

    // Ends the running game as a kill would; call the engine's Quit first for an orderly end.
    void Start(const std::string& timeServiceAddress = {}) {
        _engine.reset();
        _engine = std::make_unique<Engine>(_host);
        const Json::Members timeServices{{"$type", "TimeServicesConfig"},
                                         {"WorldTimeAddress", timeServiceAddress},
                                         {"WorldClockAddress", timeServiceAddress}};
        LoadContent({{"configs/time_services.jsonc", Json(timeServices).Dump()}});
        Container& services = _engine->Services();
        services.Bind<ConfigProvider>();
        services.Bind<LocalJsonProgressContainer>();
        services.Bind<ProgressManager>();
        services.Bind<TimeManager>();
        services.Bind<AppCallbacksProvider>();
        IInitializationManager& runner = services.Bind<InitializationManager>();
        services.Initialize();
        runner.Initialize();
        const Task<> startUp = runner.Execute();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (startUp.IsRunning() && std::chrono::steady_clock::now() < deadline) {
            Step();
        }
        EXPECT_EQ(startUp.Status(), TaskStatus::Succeeded);
    }
};

}  // namespace cr
