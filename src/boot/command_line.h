#pragma once

#include <filesystem>

#include <CLI/CLI.hpp>

#include "boot/game.h"

namespace cr {

// The options of every program that starts the game. A bad option prints the usage. Only for a main.cpp.
inline void AddGameOptions(CLI::App& app, std::filesystem::path& dataFolder, GameSetup& setup) {
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data", dataFolder, "The folder for saves and preferences")->type_name("DIR");
    app.add_option("--content", setup.ContentFolders,
                   "Content in place of the game's own; a further one is laid over it")
        ->type_name("DIR")
        ->allow_extra_args(false);
    app.add_option("--scene", setup.FirstScene, "The scene to start in")->type_name("NAME");
}

}  // namespace cr
