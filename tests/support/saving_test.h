#pragma once

#include "support/engine_test.h"
#include "support/start_up.h"

namespace cr {

// An engine with the real configs, save store and clock started, which can be ended and started again.
class SavingTest : public EngineTest {
protected:
    SavingTest() { Start(); }

    // Ends the running game as a kill would, once the frame of what the test did since the last has ended and saved
    // it; call the engine's Quit first for an orderly end.
    void Start(const std::string& timeServiceAddress = {}) {
        EndTheFrame();
        _engine.reset();
        _engine = std::make_unique<Engine>(_host);
        const Json::Members timeServices{{"$type", "TimeServicesConfig"},
                                         {"WorldTimeAddress", timeServiceAddress},
                                         {"WorldClockAddress", timeServiceAddress}};
        LoadContent({{"configs/time_services.jsonc", Json(timeServices).Dump()}});
        Container& services = _engine->Services();
        BindSavingServices(services);
        EXPECT_EQ(StartServices(services, [this] { Step(); }), TaskStatus::Succeeded);
    }
};

}  // namespace cr
