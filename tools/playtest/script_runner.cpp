/*
 * Reads a play script line by line and carries out each command on the running game through
 * PlayDriver, AutoPlayer and ScreenReader. Run notes the place, Execute takes the words in order
 * and throws for what cannot be done, and Run hands that to Fail, which joins place and reason.
 * Errors in the game's log can end in the same Fail, even in the midst of a command. No further
 * line is read after a failure, and the caller asks for it and for the summary afterwards.
 */
#include "playtest/script_runner.h"

#include <fstream>
#include <istream>
#include <numeric>
#include <ostream>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/window/frame_drawer.h"
#include "playtest/auto_player.h"

namespace cr {

namespace {

// Scripts count from the top left, the engine from the bottom left.
Vec2 Flipped(Vec2 point) {
    // Its own inverse, so List uses it too and prints points the way "tap" takes them: on 540x960,
    // 10 20 becomes (10, 940) and back.
    return {point.x, Engine::Current().Screen().Size().y - point.y};
}

Vec2 TakeScreenPoint(ScriptLine& line) {
    const Vec2 point = line.TakePoint();
    const Vec2 size = Engine::Current().Screen().Size();
    // TakeNumber has refused negative numbers already, so the upper bounds are enough.
    Require(point.x <= size.x && point.y <= size.y, Format("{0} {1} is off screen", point.x, point.y));
    return Flipped(point);
}

ThingName TakeName(ScriptLine& line) {
    const bool isText = line.IsNextQuoted();
    return {line.TakeWord("NAME"), isText};
}

Key TakeKey(ScriptLine& line) {
    const std::string word = line.TakeWord("KEY");
    for (const EnumEntry& key : EnumEntries<Key>()) {
        if (EqualsIgnoringCase(key.Name, word)) {
            return static_cast<Key>(key.Value);
        }
    }
    throw Error("there is no key " + word);
}

}  // namespace

ScriptRunner::ScriptRunner(SimulatedHost& host, std::ostream& output, bool playsOnErrors)
    : _driver(host), _output(output), _log([this, playsOnErrors](const LogEntry& entry) {
          // Errors are counted in both modes, and after the first failure too, for the summary.
          if (entry.Level == LogLevel::Error) {
              ++_errorCount;
              if (!playsOnErrors) {
                  Fail("the game logged an error: " + entry.Message);
              }
          }
      }) {}

void ScriptRunner::Fail(const std::string& reason) {
    if (_failure.empty()) {
        _failure = _place + ": " + reason;
    }
}

void ScriptRunner::Run(std::istream& script, const std::string& name) {
    _place = name + ":start";
    _driver.Wait(FrameTime::Step);  // nothing has its place on the screen before the first frame
    std::string text;
    // Blank lines and comments count too, so the number is the line's place in the script.
    for (int number = 1; _failure.empty() && !_wasKilled && std::getline(script, text); ++number) {
        _place = Format("{0}:{1}", name, number);
        try {
            Execute(ScriptLine(text));
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
    if (!_wasKilled) {
        _place = name + ":end";
        // Asked for after a failure as well, while a killed game gets no request to quit.
        Engine::Current().Quit();
    }
}

void ScriptRunner::Execute(ScriptLine line) {
    if (line.Remaining() == 0) {
        return;
    }
    // Blank lines and comments may still follow a quit, but no command.
    Require(!Engine::Current().IsQuitRequested(), "the game has quit");
    const std::string command = line.TakeWord("the command");
    if (command == "wait") {
        _driver.Wait(line.TakeNumber("SECONDS"));
    } else if (command == "until") {
        Until(line);
    } else if (command == "see") {
        PlayDriver::RequireSeen(TakeName(line));
    } else if (command == "tap") {
        // "tap 100 200" is a point, while "tap Shop" is a name: a single word or an opening quote
        // makes it one.
        const bool isPoint = line.Remaining() > 1 && !line.IsNextQuoted();
        _driver.Tap(isPoint ? TakeScreenPoint(line) : PlayDriver::PointOf(TakeName(line)));
    } else if (command == "hold") {
        const Vec2 point = PlayDriver::PointOf(TakeName(line));
        _driver.Hold(point, line.TakeNumber("SECONDS"));
    } else if (command == "drag") {
        // Taken in a statement of its own, as the order in which a call's arguments are evaluated
        // is not fixed.
        const Vec2 from = TakeScreenPoint(line);
        _driver.Drag(from, TakeScreenPoint(line));
    } else if (command == "pinch") {
        _driver.Pinch(static_cast<float>(line.TakeNumber("FACTOR")));
    } else if (command == "key") {
        _driver.Press(TakeKey(line));
    } else if (command == "type") {
        _driver.TypeText(line.TakeWord("TEXT"));
    } else if (command == "away") {
        _driver.Away(line.TakeNumber("SECONDS"));
    } else if (command == "monkey") {
        _driver.Monkey(line.TakeNumber("SECONDS"));
    } else if (command == "autoplay") {
        const double seconds = line.TakeNumber("SECONDS");
        std::ofstream journal;
        if (line.Remaining() > 0) {
            const std::string file = line.TakeWord("JOURNAL");
            journal.open(file, std::ios::app);
            Require(journal.is_open(), "Cannot write " + file);
        }
        AutoPlayer(_driver, journal.is_open() ? &journal : nullptr).Play(seconds);
    } else if (command == "leave") {
        const double seconds = line.TakeNumber("SECONDS");
        Require(AutoPlayer(_driver).Leave(seconds),
                Format("the way back to the city was not found in {0} seconds", seconds));
    } else if (command == "list") {
        List();
    } else if (command == "shot") {
        Shoot(line.TakeWord("FILE"));
    } else if (command == "kill") {
        // Sets just the flag: Run then ends without a quit, and the caller exits the process with
        // the game still alive.
        _wasKilled = true;
    } else {
        throw Error("there is no command " + command);
    }
    // A surplus word is found only now, once the command has had its effect.
    line.RequireEnd();
}

void ScriptRunner::Until(ScriptLine& line) {
    const ThingName name = TakeName(line);
    if (!_driver.WaitUntil([&] { return PlayDriver::Sees(name); }, line.TakeNumber("SECONDS"))) {
        // No frame ran since the last look, so this is sure to throw, and it tells whether the
        // thing is missing, invisible or off screen.
        PlayDriver::RequireSeen(name);
    }
}

void ScriptRunner::List() const {
    const auto print = [this](std::string_view kind, const Sighting& sighting, const std::string& name) {
        const Vec2 point = Flipped(sighting.Point);
        _output << Format("{0} {1:F0} {2:F0} {3}{4}\n", kind, point.x, point.y, name,
                          sighting.CoveredBy ? " (covered)" : "");
    };
    for (const Sighting& text : ScreenReader::Texts()) {
        print("text", text, '"' + text.Text + '"');
    }
    for (const Sighting& tappable : ScreenReader::Tappables()) {
        print("tap", tappable, tappable.Thing->Path());
    }
}

void ScriptRunner::Shoot(const std::string& file) {
    System<FrameDrawer>().SaveScreenshot(file);
}

std::string ScriptRunner::Summary() const {
    std::vector<float> costs = _driver.FrameMilliseconds();
    std::ranges::sort(costs);
    const double mean = costs.empty() ? 0 : std::accumulate(costs.begin(), costs.end(), 0.0) / costs.size();
    // At least 99 of 100 frames cost no more than this: with 200 frames it is index 198, the
    // second slowest.
    const double slow = costs.empty() ? 0 : costs[costs.size() * 99 / 100];
    return Format("frames={0} logic_ms={1:F3} logic_p99_ms={2:F3} errors={3}", costs.size(), mean, slow, _errorCount);
}

}  // namespace cr
