/*
 * Builds a run in a fixed order: content is gathered and loaded, services are bound and
 * initialised, and then the first scene loads.
 */
#include "boot/game.h"

#include "boot/project_installer.h"

namespace cr {

Game::Game(Host& host, const GameSetup& setup) : _engine(host) {
    _engine.Screen() = setup.Screen;
    Content& content = _engine.GetContent();
    for (const std::filesystem::path& folder : setup.ContentFolders) {
        content.AddFolder(folder);
    }
    for (const auto& [path, text] : setup.Files) {
        content.AddFile(path, text);
    }
    content.Load();
    // Needs loaded content, since some bindings copy templates from it.
    ProjectInstaller::InstallBindings(_engine.Services());
    _engine.Services().Initialize();
    _engine.Scenes().LoadNow(setup.FirstScene);
}

}  // namespace cr
