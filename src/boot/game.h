#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/host/files.h"

namespace cr {

// What a game is started from. Where two sources have the same path, the later one holds.
struct GameSetup {
    std::vector<std::filesystem::path> ContentFolders{ProjectRoot() / "content"};
    // Texts by their path below content/.
    std::map<std::string, std::string> Files;
    std::string FirstScene = "boot";
    ScreenInfo Screen;
};

// One run of the game: the engine with its content loaded and its first scene in place.
// Whoever makes it steps the engine, and calls its Quit for an orderly end.
class Game {
public:
    // Throws ContentError for broken content.
    explicit Game(Host& host, const GameSetup& setup = {});

    Engine& GetEngine() { return _engine; }

private:
    Engine _engine;
};

}  // namespace cr
