#include <algorithm>

#include "app/lifecycle/optional_installers.h"
#include "debug/cheats/cheat_manager.h"
#include "debug/cheats/cheat_tab.h"
#include "debug/console/debug_console.h"
#include "debug/testconsole/gameplay_test_suite.h"
#include "engine/content/content.h"
#include "engine/frame/engine.h"
#include "engine/services/container.h"

namespace cr {
namespace {

// The console, every cheat tab that this build has, and the start-up task that builds them; then the corner button
// with its panel, and the test console.
void InstallDebugTools(Container& container) {
    container.Bind<DebugConsole>();
    for (const Type* type : Type::All()) {
        if (type->CanCreate() && type->DerivesFrom(CheatTab::StaticType())) {
            container.BindOwned(type->Create());
        }
    }
    container.Bind<CheatManager>();

    SceneObject& panel = Instantiate(GameContent().Template("debug/cheat_panel"));
    panel.SetName("CheatPanel");
    panel.KeepAcrossScenes();
    GameplayTestSuite::Init();
}

[[maybe_unused]] const bool registered = RegisterOptionalInstaller(&InstallDebugTools);

}  // namespace
}  // namespace cr
