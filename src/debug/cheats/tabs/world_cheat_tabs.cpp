/*
 * Adds debug buttons for the investor, the location's battle and the area raids. The investor and
 * raid buttons go to injected managers, while the battle is looked up at each press, as there may
 * be none.
 */
#include "debug/cheats/cheat_tab.h"
#include "economy/investor/i_investor_manager.h"
#include "framework/lifetime/lifetime.h"
#include "world/areas/raids/i_area_raid_manager.h"
#include "world/battles/base_battle_ability.h"

namespace cr {

class CoreCheatTab : public CheatTab {
    REFLECTED(CoreCheatTab, CheatTab)

public:
    std::string Name() const override { return "Core"; }

    void Initialize() override {
        AddButton("Call investor", [this] {
            // A press before the manager reports itself initialized is ignored.
            if (_investorManager->IsInitialized()) {
                _investorManager->Launch();
            }
        });
    }

private:
    Injected<IInvestorManager> _investorManager;
};

DESCRIBE(CoreCheatTab) {}

// The rival waves of the location's battle, if one is live.
class AttackCheatTab : public CheatTab {
    REFLECTED(AttackCheatTab, CheatTab)

public:
    std::string Name() const override { return "Attack"; }

    void Initialize() override {
        AddButton("Start Attack", [] { OnBattle([](BaseBattleAbility& battle) { battle.StartAttack(); }); });
        AddButton("Start Attack 10s", [] { OnBattle([](BaseBattleAbility& battle) { battle.StartAttack(10); }); });
        AddButton("Start Attack 60s", [] { OnBattle([](BaseBattleAbility& battle) { battle.StartAttack(60); }); });
        AddButton("Force Stop Attack", [] { OnBattle([](BaseBattleAbility& battle) { battle.ForceStopAttack(); }); });
        AddButton("Force Win Attack", [] { OnBattle([](BaseBattleAbility& battle) { battle.ForceWinAttack(); }); });
    }

private:
    // Fetches the battle anew each time instead of storing a pointer that could outlive it. With
    // no battle cached, the action is not run. Being static, it lets the button lambdas do without
    // capturing the tab.
    static void OnBattle(const std::function<void(BaseBattleAbility&)>& action) {
        if (BaseBattleAbility* battle = Lifetime::GetCached<BaseBattleAbility>()) {
            action(*battle);
        }
    }
};

DESCRIBE(AttackCheatTab) {}

class RaidCheatTab : public CheatTab {
    REFLECTED(RaidCheatTab, CheatTab)

public:
    std::string Name() const override { return "Raids"; }

    void Initialize() override {
        AddButton("Unlock Raids", [this] { _areaRaidManager->CheatUnlockRaids(); });
        AddButton("Enable Force Win Raids", [this] { _areaRaidManager->CheatChangeForceWin(true); });
        AddButton("Enable Force Lose Raids", [this] { _areaRaidManager->CheatChangeForceLose(true); });
        // Winning and losing are forced by separate switches, so both have to be cleared here. The
        // two enabling buttons each set their own switch and make no call to lower the other.
        AddButton("Clear Force Lose And Win", [this] {
            _areaRaidManager->CheatChangeForceWin(false);
            _areaRaidManager->CheatChangeForceLose(false);
        });
    }

private:
    Injected<IAreaRaidManager> _areaRaidManager;
};

DESCRIBE(RaidCheatTab) {}

}  // namespace cr
