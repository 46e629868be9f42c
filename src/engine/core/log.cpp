/*
 * Prints a line to standard error if its level is high enough, then hands it to the registered
 * listeners, with a call stack if it is an error. Both steps use one process-wide state, where
 * listeners enter themselves when built and leave when destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include <execinfo.h>
#include <fmt/format.h>

namespace cr {
namespace {

struct LogState {
    std::vector<LogListener*> Listeners;
    LogLevel PrintedLevel = LogLevel::Warning;
    bool IsNotifying = false;
};

// Created on first use, so it is ready even while other statics are being initialised.
LogState& ProcessLog() {
    static LogState state;
    return state;
}

// Frames are "program(+offset)"; addr2line turns them into files and lines.
std::string CaptureTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // All the names lie in one allocated block, so a single free releases them.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    // Starts at 1 to leave out this function's own frame.
    for (int i = 1; names && i < count; ++i) {
        trace += names.get()[i];
        trace += '\n';
    }
    return trace;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = ProcessLog();
    // One muted listener stops the printing for the whole process; listeners still get the line.
    const bool isMuted = std::ranges::any_of(state.Listeners, [](const LogListener* listener) {
        return listener->_printing == LogListener::Printing::Muted;
    });
    if (level >= state.PrintedLevel && !isMuted) {
        constexpr std::array LevelNames{"info", "warning", "error"};
        fmt::print(stderr, "{}: {}\n", LevelNames[static_cast<size_t>(level)], message);
    }
    // A line logged from inside a listener ends here, which prevents endless recursion.
    if (state.IsNotifying || state.Listeners.empty()) {
        return;
    }

    const LogEntry entry{level, std::string(message), level == LogLevel::Error ? CaptureTrace() : ""};
    state.IsNotifying = true;
    // A listener may destroy another, so the walk is over a copy.
    for (LogListener* listener : std::vector(state.Listeners)) {
        try {
            // A listener destroyed earlier in this walk is still in the copy, so its pointer must
            // not be used.
            if (std::ranges::count(state.Listeners, listener) > 0) {
                listener->_onEntry(entry);
            }
        } catch (const std::exception& error) {
            // IsNotifying is still set, so this goes no further than the printing step.
            Error(error.what());
        }
    }
    state.IsNotifying = false;
}

LogListener::LogListener(std::function<void(const LogEntry&)> onEntry, Printing printing)
    : _onEntry(std::move(onEntry)), _printing(printing) {
    ProcessLog().Listeners.push_back(this);
}

LogListener::~LogListener() {
    std::erase(ProcessLog().Listeners, this);
}

}  // namespace cr
