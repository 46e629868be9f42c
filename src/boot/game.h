#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/frame/engine.h"

namespace cr {

// One run of the game: the engine with its content loaded, its services bound and the boot scene in place.
// Whoever makes it steps the engine, and calls its Quit for an orderly end.
class Game {
public:
    // Texts by their path below content/, which stand in for files or add to them.
    using ReplacementFiles = std::map<std::string, std::string>;

    // Throws ContentError for broken content.
    Game(Host& host, const std::filesystem::path& contentFolder, const ReplacementFiles& replacements = {});

    Engine& GetEngine() { return _engine; }

private:
    Engine _engine;
};

}  // namespace cr
