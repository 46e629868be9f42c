#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "playtest/play_driver.h"
#include "playtest/script_line.h"

namespace cr {

// Plays a script on the running game. docs/playtest.md lists the commands.
class ScriptRunner {
public:
    // Make it before the game, so that it hears the errors of the start too. `list` prints to the output. One that
    // plays on errors only counts what the game logs, as where a failure is expected (a full disk).
    ScriptRunner(SimulatedHost& host, std::ostream& output, bool playsOnErrors = false);

    // Plays up to the first line that fails or during which the game logs an error (unless it plays on errors).
    // Quits the game in good order, unless the script kills it.
    void Run(std::istream& script, const std::string& name);

    // "name:line: reason", or empty when all went well.
    const std::string& Failure() const { return _failure; }
    bool WasKilled() const { return _wasKilled; }
    // "frames=N logic_ms=MEAN logic_p99_ms=P99 errors=N"
    std::string Summary() const;

private:
    void Fail(const std::string& reason);
    void Execute(ScriptLine line);
    void Until(ScriptLine& line);
    void List() const;
    void Shoot(const std::string& file);

    PlayDriver _driver;
    std::ostream& _output;
    LogListener _log;
    std::string _place = "start";
    std::string _failure;
    int _errorCount = 0;
    bool _wasKilled = false;
};

}  // namespace cr
