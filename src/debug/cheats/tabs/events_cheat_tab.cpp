/*
 * Offers one button for a random event and one for each event in the list config. The list is read
 * once, when the tab is built, while the launcher is fetched at each press, and without a launcher
 * the press does nothing.
 */
#include "debug/cheats/cheat_tab.h"
#include "framework/filters/unit_manager.h"
#include "world/events/launch/interactive_event_config.h"
#include "world/events/launch/interactive_events_launch_ability.h"

namespace cr {

// Starts a city event now: any one, or a chosen one.
class InteractiveEventsCheatTab : public CheatTab {
    REFLECTED(InteractiveEventsCheatTab, CheatTab)

public:
    std::string Name() const override { return "Events"; }

    void Initialize() override {
        AddButton("Launch Random", [this] {
            if (auto* launcher = _unitManager->Get<InteractiveEventsLaunchAbility>()) {
                launcher->LaunchRandom();
            }
        });
        // Null leaves the loop an empty list, so the random button stands alone. Each callback
        // keeps the event's pointer, so the configs must outlive the buttons.
        const auto* events = FindConfig<InteractiveEventListConfig>();
        for (const InteractiveEventConfig* event : events ? events->Events : std::vector<InteractiveEventConfig*>()) {
            AddButton("Launch " + std::string(event->AssetName()), [this, event] {
                if (auto* launcher = _unitManager->Get<InteractiveEventsLaunchAbility>()) {
                    launcher->LaunchParticular(*event);
                }
            });
        }
    }

private:
    Injected<IUnitManager> _unitManager;
};

DESCRIBE(InteractiveEventsCheatTab) {}

}  // namespace cr
