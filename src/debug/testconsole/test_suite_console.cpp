/*
 * Collects log lines for the test console and detects shakes of the device. A listener turns each
 * log entry into a shared LogMessage, which is stored and then announced. The detector is
 * separate: Init prepares it once, then Refresh runs each frame.
 */
#include "debug/testconsole/test_suite_console.h"

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/window/desktop.h"

namespace cr {
namespace {

LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return LogType::Error;
        case LogLevel::Warning:
            return LogType::Warning;
        case LogLevel::Info:
            break;
    }
    return LogType::Log;
}

}  // namespace

// The listener captures this object's address, so the object must not move while it listens.
GameplayTestSuiteConsole::GameplayTestSuiteConsole()
    : _listener(std::make_unique<LogListener>(
          [this](const LogEntry& entry) { OnHandlerLog(entry.Message, entry.Trace, TypeOf(entry.Level)); })) {}

void GameplayTestSuiteConsole::Dispose() {
    // Ends the listening but keeps the messages collected so far.
    _listener.reset();
}

void GameplayTestSuiteConsole::OnHandlerLog(std::string message, std::string stackTrace, LogType type) {
    auto entry = std::make_shared<LogMessage>(std::move(message), std::move(stackTrace), type);
    // Stored before the announcement, so that a listener already finds it in LogMessages.
    _logMessages.push_back(entry);
    OnNewLogReceived.Invoke(entry);
}

std::string GameplayTestSuiteConsole::LogsText() const {
    std::string text;
    for (const auto& message : _logMessages) {
        text += message->Message() + " " + message->StackTrace();
    }
    return text;
}

void GameplayTestSuiteConsole::CopyLogsToClipboard() const {
    SetClipboardText("");
    SetClipboardText(LogsText());
}

void ShakeDetector::Init() {
    // Squared so that Refresh can compare without a root: 2 becomes 4. A second Init would square
    // it again, to 16.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    _lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    _lowPassValue = System<Input>().Acceleration();
}

void ShakeDetector::Refresh() {
    const Vec3 acceleration = System<Input>().Acceleration();
    const float t = Clamp01(_lowPassFilterFactor);
    // With the defaults t is about 0.017. A reading 3 away from the average along one axis moves
    // it by 0.05, leaving 2.95, whose square 8.7 passes the threshold of 4.
    _lowPassValue += (acceleration - _lowPassValue) * t;
    const Vec3 change = acceleration - _lowPassValue;
    if (glm::dot(change, change) >= shakeDetectionThreshold) {
        OnShaked.Invoke();
    }
}

}  // namespace cr
