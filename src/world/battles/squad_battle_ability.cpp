/*
 * Runs a fight between the squads of a ground as one coroutine that spans many frames.
 * BattleProcess frees the members to move, waits until a squad has nobody left, halts the winners
 * and has them celebrate, pays the player's side if asked to, and then clears the ground. The
 * squads' own SpawnSquadAbility lists are the only score: Winner and the wait both read Units().
 * Holds on the characters are keyed by the spawn ability and those on the environment by this
 * ability, so each must be lifted with the key that placed it.
 */
#include "world/battles/squad_battle_ability.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "economy/location/location_unit.h"
#include "economy/location/world/location_dynamic_environment_ability.h"
#include "framework/filters/unit_manager.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "scripting/processor/i_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_status_ability.h"
#include "world/battles/spawn_squad_ability.h"
#include "world/camera/focus_ability.h"
#include "world/characters/animation/animation_options.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/groups/game_unit_group_ability.h"

namespace cr {

DESCRIBE(SquadBattleAbility) {
    FIELD(_squadTeams);
    FIELD(_winFocus);
    FIELD(_startBattleInstruction);
    FIELD(_endBattleInstruction);
}

// A squad without a group ability counts as being of the null group, so GetSquadTeams(nullptr)
// returns those squads.
const CharactersGroup* SquadBattleAbility::GroupOf(const GameUnit& squad) {
    const auto* group = squad.GetAbility<GameUnitGroupAbility>();
    return group ? group->Group() : nullptr;
}

std::vector<GameUnit*> SquadBattleAbility::GetSquadTeams(const CharactersGroup* group) const {
    std::vector<GameUnit*> teams;
    for (const Handle<GameUnit>& squad : _squadTeams) {
        if (squad && GroupOf(*squad) == group) {
            teams.push_back(squad.Get());
        }
    }
    return teams;
}

// Everything not of the group is an enemy, squads without a group included. Together with
// GetSquadTeams this splits the existing squads in two, with none in both lists.
std::vector<GameUnit*> SquadBattleAbility::GetEnemySquadTeams(const CharactersGroup* group) const {
    std::vector<GameUnit*> teams;
    for (const Handle<GameUnit>& squad : _squadTeams) {
        if (squad && GroupOf(*squad) != group) {
            teams.push_back(squad.Get());
        }
    }
    return teams;
}

void SquadBattleAbility::DisableDynamicEnvironment() {
    if (auto* location = _unitManager->Get<LocationUnit>()) {
        for (auto* environment : location->GetAbilities<LocationDynamicEnvironmentAbility>()) {
            // This ability is the key, so EnableDynamicEnvironment has to run on the same object
            // to lift the hold.
            environment->AddDeactivator(this);
        }
    }
}

void SquadBattleAbility::EnableDynamicEnvironment() {
    if (auto* location = _unitManager->Get<LocationUnit>()) {
        for (auto* environment : location->GetAbilities<LocationDynamicEnvironmentAbility>()) {
            environment->RemoveDeactivator(this);
        }
    }
}

void SquadBattleAbility::StartBattle(Area& area) {
    DisableDynamicEnvironment();
    // The task is not awaited: StartBattle returns while the fight goes on, and CompleteAction
    // tells of its end.
    BattleProcess(Handle<Area>(area), true);
    // Set before StartAction, so that its listeners already see the battle as active.
    _isBattleActive = true;
    StartAction.Invoke();
}

// The first squad in team order with somebody alive. The wait in BattleProcess ends with the first
// squad wiped out, so if A falls while B and C still stand, B wins.
GameUnit* SquadBattleAbility::Winner() const {
    for (const Handle<GameUnit>& squad : _squadTeams) {
        const auto* spawn = squad ? squad->GetAbility<SpawnSquadAbility>() : nullptr;
        if (spawn && !spawn->Units().empty()) {
            return squad.Get();
        }
    }
    return nullptr;
}

void SquadBattleAbility::RunInstruction(YieldInstructionProcessor& processor,
                                        const std::shared_ptr<IYieldInstruction>& instruction) {
    // Both instructions are optional; a battle without one goes straight on.
    if (!instruction) {
        return;
    }
    _objectCreator->InjectInstance(instruction);
    // Nothing waits for the instruction here, so the battle carries on beside it.
    processor.Run(instruction);
}

// The area comes as a handle because it may be gone by the time the rewards are due.
Task<> SquadBattleAbility::BattleProcess(Handle<Area> area, bool giveRewards) {
    Handle<YieldInstructionProcessor> processor(_processorPool->Spawn());
    for (const Handle<GameUnit>& squad : _squadTeams) {
        auto* spawn = squad ? squad->GetAbility<SpawnSquadAbility>() : nullptr;
        for (const Handle<Character>& character : spawn ? spawn->Units() : std::vector<Handle<Character>>{}) {
            if (auto* mover = character ? character->GetAbility<MoveToTargetAbility>() : nullptr) {
                mover->RemoveDeactivator(spawn);
            }
        }
    }
    RunInstruction(*processor, _startBattleInstruction);
    // The stage fought for is paid, even when another fight on this ground, such as a lesson's staged one, ends first
    // and takes the stage before the camera has shown the win.
    const auto* status = area ? area->GetAbility<AreaStatusAbility>() : nullptr;
    // Read before the first wait. With no status the stage is 0, so an area that lacks the ability
    // pays its first entry.
    const int stage = status ? status->Progress() : 0;

    co_await Until([this] {
        for (const Handle<GameUnit>& squad : _squadTeams) {
            const auto* spawn = squad ? squad->GetAbility<SpawnSquadAbility>() : nullptr;
            // A squad that was destroyed or has no spawn ability counts as wiped out; otherwise
            // the wait could never end.
            if (!spawn || spawn->Units().empty()) {
                return true;
            }
        }
        // With no squads at all the loop finds nobody beaten, so the empty list has to end the
        // wait itself.
        return _squadTeams.empty();
    });

    GameUnit* winner = Winner();
    Handle<GameUnit> winnerHandle(winner);
    SpawnSquadAbility* winnerSpawn = winner ? winner->GetAbility<SpawnSquadAbility>() : nullptr;
    // The conditional yields a temporary copy of the list, so the loop holds even if the squad's
    // own list changes meanwhile. Without a winner it runs over nothing.
    for (const Handle<Character>& character : winnerSpawn ? winnerSpawn->Units() : std::vector<Handle<Character>>{}) {
        if (!character) {
            continue;
        }
        if (auto* mover = character->GetAbility<MoveToTargetAbility>()) {
            mover->AddDeactivator(winnerSpawn);
        }
        if (auto* selection = character->GetAbility<SelectionAbility>()) {
            selection->RemoveActivator(winnerSpawn);
        }
        if (auto* selectable = character->GetAbility<SelectableAbility>()) {
            selectable->RemoveActivator(winnerSpawn);
        }
        if (auto* win = character->GetAbility<WinAnimationAbility>()) {
            win->AddActivator(winnerSpawn);
        }
    }
    co_await Delay(1);
    RunInstruction(*processor, _endBattleInstruction);

    const AreaConfig* playerArea = _locationManager->CurrentLocation().PlayerAreaConfig;
    const CharactersGroup* playerGroup = playerArea ? playerArea->CharactersGroup : nullptr;
    // A draw leaves the winner null and skips the whole block, as does a scripted battle that asks
    // for no rewards.
    if (giveRewards && winner && GroupOf(*winner) == playerGroup) {
        if (auto* focus = GetAbility<FocusAbility>()) {
            co_await focus->Focus(_winFocus, false, false);
        }
        co_await Delay(0.25);
        _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().RepaintingAfterRaid);
        // The ground changes sides just in this branch, so it keeps its group after a lost or
        // unrewarded fight. The handle is checked because the squad may have gone during the waits
        // above.
        if (auto* group = GetAbility<GameUnitGroupAbility>(); group && winnerHandle) {
            group->ChangeGroup(*winnerHandle->GetAbility<GameUnitGroupAbility>());
        }
        co_await Delay(0.75);
        co_await GrantRewards(area, stage);
    }

    // Cleared before CompleteAction, so that a listener sees the battle as over. The winners are
    // still standing at that point and go only after the next frame, so their Units() can still be
    // read.
    _isBattleActive = false;
    CompleteAction.Invoke(winnerHandle.Get());
    if (auto* focus = GetAbility<FocusAbility>()) {
        focus->Unfocus();
    }
    co_await NextFrame();

    // Looked up anew through the handle: if the squad has gone during the waits, there is nobody
    // to release.
    winnerSpawn = winnerHandle ? winnerHandle->GetAbility<SpawnSquadAbility>() : nullptr;
    if (winnerSpawn) {
        for (const Handle<Character>& character : winnerSpawn->Units()) {
            if (auto* mover = character ? character->GetAbility<MoveToTargetAbility>() : nullptr) {
                // The hold and the win animation placed after the fight are taken off with the
                // same key before the members are destroyed.
                mover->RemoveDeactivator(winnerSpawn);
            }
            if (auto* win = character ? character->GetAbility<WinAnimationAbility>() : nullptr) {
                win->RemoveActivator(winnerSpawn);
            }
        }
        winnerSpawn->DestroyUnits();
    }
    EnableDynamicEnvironment();
    // One pooled processor serves both instructions, so it goes back only at the very end, unless
    // it has been destroyed in between.
    if (processor) {
        _processorPool->Despawn(*processor);
    }
}

Task<> SquadBattleAbility::GrantRewards(Handle<Area> area, int stage) {
    if (!area) {
        co_return;
    }
    const auto& stages = area->AreaConfig->RewardsByCaptureProgress;
    // A stage outside the table pays nothing: with three entries, stages 0 to 2 pay and stage 3
    // does not.
    if (stage < 0 || stage >= static_cast<int>(stages.size())) {
        co_return;
    }
    std::vector<std::shared_ptr<IReward>> rewards;
    // Empty entries of the table are dropped, so the reward manager gets no null rewards.
    std::ranges::copy_if(stages[stage], std::back_inserter(rewards), [](const auto& reward) { return !!reward; });
    // The window shows what the stage pays; the pay is credited and the icons fly once the player has closed it, and
    // the battle, which waits, then ends and saves the stage as taken in the same frame.
    co_await _rewardManager->Accept(std::move(rewards), _settings);
}

}  // namespace cr
