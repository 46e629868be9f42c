#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "engine/host/simulated_host.h"

namespace cr {

// A real engine on a simulated host, with no content but what the test brings.
// The test fails if an error is logged that it does not collect with TakeErrors.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override {
        _engine.reset();
        EXPECT_THAT(_errors, testing::IsEmpty());
    }

    // Files by their path below content/.
    void LoadContent(std::initializer_list<std::pair<std::string_view, std::string>> files) {
        for (const auto& [path, text] : files) {
            GameContent().AddFile(path, text);
        }
        GameContent().Load();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _engine->Step();
        }
    }
    void Wait(double seconds) { Step(RoundToInt(seconds / FrameTime::Step)); }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    std::vector<std::string> _errors;
    LogListener _log{[this](const LogEntry& entry) {
                         if (entry.Level == LogLevel::Error) {
                             _errors.push_back(entry.Message);
                         }
                     },
                     LogListener::Printing::Muted};
    SimulatedHost _host;
    std::unique_ptr<Engine> _engine = std::make_unique<Engine>(_host);
};

}  // namespace cr
