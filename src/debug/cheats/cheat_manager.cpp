/*
 * Walks the registered ICheatTab services and has each one add its console entries.
 */
#include "debug/cheats/cheat_manager.h"

#include "debug/cheats/cheat_tab.h"
#include "engine/frame/engine.h"

namespace cr {

void CheatManager::Initialize() {
    for (ICheatTab* tab : Engine::Current().Services().All<ICheatTab>()) {
        tab->Initialize();
    }
}

}  // namespace cr
