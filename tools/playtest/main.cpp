/*
 * Runs one play script against the game on a simulated host and turns the outcome into an exit
 * status. Play checks the script and the screen size, sets how the disk behaves and takes the lock
 * on the data folder, and then builds the host, the runner and the game, in that order. The runner
 * listens to the log before the game exists and outlives it, so errors from the game's start and
 * end count too.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "boot/command_line.h"
#include "engine/core/text.h"
#include "engine/host/file_system.h"
#include "engine/host/files.h"
#include "playtest/script_runner.h"

namespace cr {
namespace {

// The defaults are fixed values, the start time included, so that runs without options begin
// alike. An empty Disk leaves the disk working, and an Uptime without a value is worked out from
// Now.
struct PlaytestOptions {
    std::filesystem::path DataFolder;
    GameSetup Setup;
    uint64_t Seed = 1;
    std::string Now = "2030-01-07T12:00:00Z";
    std::optional<double> Uptime;
    std::string Size = "540x960";
    std::string Script;
    bool PlaysOnErrors = false;
    std::string Disk;
    bool SavesBehind = false;
};

// Must run before the runner is built, as its PlayDriver takes its own seed from the host's.
void SetUpMachine(SimulatedHost& host, const PlaytestOptions& options) {
    const auto now = DateTime::Parse(options.Now);
    Require(now.has_value(), "--now must be a time such as 2030-01-07T12:00:00Z");
    // Runs that differ only in --now happen on one machine that stayed switched on between them.
    const DateTime bootInstant(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    host.WallClock = now->ToUniversalTime();
    // With the default time this is 3659.5 days, and a run with --now one day later has been up
    // one day longer.
    host.Uptime = options.Uptime ? Duration::FromSeconds(*options.Uptime) : host.WallClock - bootInstant;
    host.RandomSeed = options.Seed;
    if (options.SavesBehind) {
        host.SavesKeepPace = false;
        host.SaveFiles = &Disk();
    }
}

ScreenInfo ParseScreen(const std::string& size) {
    const std::vector<std::string> sides = SplitText(size, 'x');
    const int width = ParseNumber<int>(sides.front()).value_or(0);
    const int height = ParseNumber<int>(sides.back()).value_or(0);
    // A side that is no number became 0 and fails here. "540" alone fills both sides but is one
    // part, and "540x960x2" is three.
    Require(sides.size() == 2 && std::min(width, height) > 0 && std::max(width, height) <= 8192,
            "--size must be like 540x960, and at most 8192 each way");
    return {width, height};
}

int Play(PlaytestOptions options) {
    std::ifstream file;
    if (options.Script != "-") {
        file.open(options.Script);
        // On some platforms a folder opens like a file, hence the second test.
        Require(file && !std::filesystem::is_directory(options.Script), "Cannot read " + options.Script);
    }
    options.Setup.Screen = ParseScreen(options.Size);
    // Saves and preferences only: the lock and the analytics journal are still written, so that the run can be read.
    if (options.Disk == "full") {
        RefuseDiskChanges(std::errc::no_space_on_device);
    } else if (options.Disk == "read-only") {
        RefuseDiskChanges(std::errc::read_only_file_system);
    }
    // Two copies on one folder would write over each other's saves: the second gives way before it reads anything.
    std::optional<FolderLock> lock;
    if (!options.DataFolder.empty()) {
        lock.emplace(options.DataFolder);
    }
    SimulatedHost host(options.DataFolder);
    SetUpMachine(host, options);

    ScriptRunner runner(host, std::cout, options.PlaysOnErrors);
    std::optional<Game> game(std::in_place, host, options.Setup);
    runner.Run(file.is_open() ? file : std::cin, options.Script);
    if (!runner.WasKilled()) {
        // Ending the game before the status is worked out lets an error logged while it closes
        // fail the run.
        game.reset();
    }

    const int status = runner.Failure().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    if (status != EXIT_SUCCESS) {
        std::cerr << runner.Failure() << '\n';
    }
    // The flush matters after a kill, since _Exit may leave buffered output unwritten.
    std::cout << runner.Summary() << std::endl;
    if (runner.WasKilled()) {
        // No destructor runs, so the game is cut off without its usual end.
        std::_Exit(status);
    }
    return status;
}

}  // namespace
}  // namespace cr

int main(int argc, char** argv) try {
    cr::PlaytestOptions options;
    CLI::App app("Plays Copper Row from a script, without a window. See docs/playtest.md.", "playtest");
    cr::AddGameOptions(app, options.DataFolder, options.Setup);
    app.add_option("--seed", options.Seed, "The seed of the game's chance and of the monkey");
    app.add_option("--now", options.Now, "The time at the start")->capture_default_str();
    app.add_option("--uptime", options.Uptime, "Seconds since the machine was switched on");
    app.add_option("--size", options.Size, "The screen in pixels")->capture_default_str();
    app.add_flag("--play-on-errors", options.PlaysOnErrors,
                 "Count what the game logs as errors and play on, where they are expected (a full disk)");
    app.add_option("--disk", options.Disk, "Play on a disk that refuses every save and preferences write")
        ->check(CLI::IsMember({"full", "read-only"}));
    app.add_flag(
        "--saves-behind", options.SavesBehind,
        "Write the saves behind the frames and sync them, as the game does, rather than before each next frame");
    app.add_option("script", options.Script, "A file, or - for the standard input")->required();
    CLI11_PARSE(app, argc, argv);
    return cr::Play(options);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
