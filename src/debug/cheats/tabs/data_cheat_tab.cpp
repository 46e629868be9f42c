#include "app/saves/i_progress_manager.h"
#include "debug/cheats/cheat_tab.h"
#include "engine/frame/engine.h"

namespace cr {

class DataCheatTab : public CheatTab {
    REFLECTED(DataCheatTab, CheatTab)

public:
    std::string Name() const override { return "Data"; }

    void Initialize() override {
        AddButton("Reset", [this] {
            // Every saved record and the save folder go; the next start is a new game.
            _progressManager->ClearAll();
            Engine::Current().RequestQuit();
        });
    }

private:
    Injected<IProgressManager> _progressManager;
};

DESCRIBE(DataCheatTab) {}

}  // namespace cr
