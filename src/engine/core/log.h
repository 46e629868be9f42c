#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cr {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    std::string Trace;  // the call stack, one frame to a line; only errors have one
};

// The process's log. Lines go to every living LogListener, and from warnings up to the standard error stream too.
// Main thread only.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
};

// Hears every line logged while it lives. What a listener itself logs is printed but not handed to listeners.
class LogListener {
public:
    enum class Printing { Kept, Muted };

    explicit LogListener(std::function<void(const LogEntry&)> onEntry, Printing printing = Printing::Kept);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend class Log;

    std::function<void(const LogEntry&)> _onEntry;
    Printing _printing;
};

}  // namespace cr
