/*
 * Adds a single "Skip" button that hands the press to the tutorial manager; the tab keeps no state
 * of its own.
 */
#include "debug/cheats/cheat_tab.h"
#include "scripting/tutorial/i_tutorial_manager.h"

namespace cr {

class TutorialCheatTab : public CheatTab {
    REFLECTED(TutorialCheatTab, CheatTab)

public:
    std::string Name() const override { return "Tutorial"; }

    void Initialize() override {
        AddButton("Skip", [this] { _tutorialManager->CheatSkipTutor(); });
    }

private:
    Injected<ITutorialManager> _tutorialManager;
};

DESCRIBE(TutorialCheatTab) {}

}  // namespace cr
