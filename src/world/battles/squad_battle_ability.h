#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/task.h"
#include "meta/rewards/settings_take_reward.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class Area;
class CharactersGroup;
class IAudioManager;
class IConfigProvider;
class ILocationManager;
class IObjectCreator;
class IRewardManager;
class IUnitManager;
class IYieldInstruction;
class SpawnSquadAbility;
class YieldInstructionProcessor;
class YieldInstructionProcessorPool;

// A battle ground of one capture stage, where squads fight until one of them is wiped out. When the player's side
// wins a raid, the camera shows the ground taking the player's colours and the stage's rewards are paid.
class SquadBattleAbility : public Ability<GameUnit> {
    REFLECTED(SquadBattleAbility, Ability<GameUnit>)

public:
    static constexpr const char* PLACEMENT = "Clash";

    DisposableAction<> StartAction;
    // With the winning squad; null when the squads wiped each other out, which counts as the enemy's win.
    DisposableAction<GameUnit*> CompleteAction;

    bool IsBattleActive() const { return _isBattleActive; }

    void StartBattle(Area& area);
    // Scripted battles run this themselves, without rewards. It goes on while the ground is held off, and stops only
    // when its object is switched off or destroyed.
    Task<> BattleProcess(Handle<Area> area, bool giveRewards);

    // In the order of the ground's teams.
    std::vector<GameUnit*> GetSquadTeams(const CharactersGroup* group) const;
    std::vector<GameUnit*> GetEnemySquadTeams(const CharactersGroup* group) const;

    void DisableDynamicEnvironment();
    void EnableDynamicEnvironment();

private:
    static const CharactersGroup* GroupOf(const GameUnit& squad);
    GameUnit* Winner() const;
    void RunInstruction(YieldInstructionProcessor& processor, const std::shared_ptr<IYieldInstruction>& instruction);
    Task<> GrantRewards(Handle<Area> area, int stage);

    std::vector<Handle<GameUnit>> _squadTeams;
    int _winFocus = 80;
    std::shared_ptr<IYieldInstruction> _startBattleInstruction;
    std::shared_ptr<IYieldInstruction> _endBattleInstruction;

    // Credited as the window closes, in the frame in which the area saves the stage as taken.
    SettingsTakeReward _settings{
        .StateReward = StateReward::Victory, .Placement = PLACEMENT, .IsPlaySound = false, .IsCreditedOnClose = true};
    Injected<IUnitManager> _unitManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;
    Injected<ILocationManager> _locationManager;
    Injected<IRewardManager> _rewardManager;
    Injected<YieldInstructionProcessorPool> _processorPool;
    bool _isBattleActive = false;
};

}  // namespace cr
