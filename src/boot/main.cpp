/*
 * Reads the command line, runs the game in a window, and turns an exception into a message and a
 * failing exit code.
 */
#include <iostream>

#include "boot/command_line.h"
#include "engine/host/desktop_host.h"
#include "engine/window/game_window.h"

int main(int argc, char** argv) try {
    std::filesystem::path dataFolder;
    cr::GameSetup setup;
    CLI::App app("Copper Row", "copper-row");
    cr::AddGameOptions(app, dataFolder, setup);
    CLI11_PARSE(app, argc, argv);

    // The game is built on the host, so the host is declared first and destroyed after it.
    cr::DesktopHost host(dataFolder);
    cr::Game game(host, setup);
    cr::GameWindow(game.GetEngine(), "Copper Row").Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "copper-row: " << error.what() << '\n';
    return EXIT_FAILURE;
}
