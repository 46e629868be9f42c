#pragma once

#include "engine/services/injected.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/managers/i_master_quest_manager.h"
#include "quests/registry/i_general_quests_manager.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

// As the gameplay start does on the first location: the windows and the UI, then the quest registry and the main and
// master quests.
inline void StartMainQuests(bool isNew) {
    Service<IWindowManager>().Initialize();
    Service<IUIManager>().OnActivate();
    Service<IGeneralQuestsManager>().Activate(0, isNew);
    Service<IMainQuestsManager>().Activate(0, isNew);
    Service<IMasterQuestManager>().Activate(0, isNew);
}

}  // namespace cr
