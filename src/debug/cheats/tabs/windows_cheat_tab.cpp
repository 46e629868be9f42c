#include "debug/cheats/cheat_tab.h"
#include "framework/filters/unit_manager.h"
#include "meta/gifts/i_daily_gifts_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/area_raid_window_new.h"
#include "windows/garage/garage_window.h"
#include "windows/gifts/daily_gifts_window.h"
#include "windows/location/level_complete_window.h"
#include "windows/offline/out_of_play_window.h"
#include "windows/recruiting/hero_recruiting_window.h"
#include "windows/rewards/reward_window.h"
#include "windows/scouting/squad_settings_window.h"
#include "world/areas/area.h"

namespace cr {

// Opens or queues the feature windows on their own.
class WindowsCheatTab : public CheatTab {
    REFLECTED(WindowsCheatTab, CheatTab)

public:
    std::string Name() const override { return "Windows"; }

    void Initialize() override {
        AddButton("Squad Settings", [this] {
            // The squad window needs a mission: the first one offered, when there is one.
            const auto& missions = _scoutingMissionsManager->GetActiveMissions();
            if (!missions.empty()) {
                _windowManager->Open<SquadSettingsWindow>(SquadSettingsWindow::Payload{missions.front()});
            }
        });
        AddButton("Hero Recruiting", [this] { _windowManager->Open<HeroRecruitingWindow>(); });
        AddButton("Garage", [this] { _windowManager->Open<GarageWindow>(); });
        // Left without an action: the building-queue window needs a list of businesses to show.
        AddButton("MaxCountBuildingWindow", [] {});
        for (const auto& [label, state] : std::initializer_list<std::pair<const char*, StateReward>>{
                 {"Reward Window Reward", StateReward::Reward},
                 {"Reward Window Victory", StateReward::Victory},
                 {"Reward Window Defeat", StateReward::Defeat}}) {
            AddButton(label, [this, state] {
                _windowManager->Open<RewardWindow>(
                    RewardWindow::Payload{.Rewards = {}, .OnClose = {}, .StateReward = state});
            });
        }
        AddButton("OutOfPlayWindow", [this] { _windowManager->AddQueue<OutOfPlayWindow>(); });
        AddButton("DailyGiftsWindow", [this] {
            if (_dailyGiftsManager->IsActive()) {
                _windowManager->AddQueue<DailyGiftsWindow>();
            }
        });
        AddButton("LevelCompleteWindow", [this] { _windowManager->AddQueue<LevelCompleteWindow>(); });
        // The raid of free workers opens in play only from a lesson's step; here it opens on the first district.
        AddButton("Area Raid Window New", [this] {
            const auto& areas = _unitManager->GetUnits<Area>();
            if (areas.Count() > 0) {
                _windowManager->Open<AreaRaidWindowNew>(AreaRaidWindowNew::Payload{&areas[0]});
            }
        });
    }

private:
    Injected<IWindowManager> _windowManager;
    Injected<IScoutingMissionsManager> _scoutingMissionsManager;
    Injected<IDailyGiftsManager> _dailyGiftsManager;
    Injected<IUnitManager> _unitManager;
};

DESCRIBE(WindowsCheatTab) {}

}  // namespace cr
