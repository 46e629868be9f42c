/*
 * Finds the squads on the ground of an area's raid and can clear them away. The path runs from
 * area to raid to ground, and a missing link, a null area included, simply yields nothing. No
 * result is kept between calls, so each one sees the ground as it is then.
 */
#include "windows/areas/raid_squads.h"

#include "world/areas/area.h"
#include "world/areas/area_raid_ability.h"
#include "world/battles/spawn_squad_ability.h"
#include "world/battles/squad_battle_ability.h"
#include "world/camera/focus_ability.h"

namespace cr {
namespace {

const SquadBattleAbility* CurrentBattle(const Area* area) {
    const auto* raid = area ? area->GetAbility<AreaRaidAbility>() : nullptr;
    GameUnit* ground = raid ? raid->GetSquadBattle() : nullptr;
    return ground ? ground->GetAbility<SquadBattleAbility>() : nullptr;
}

}  // namespace

std::vector<SpawnSquadAbility*> RaidSquads(const Area* area, const CharactersGroup* playerGroup) {
    std::vector<SpawnSquadAbility*> squads;
    const SquadBattleAbility* battle = CurrentBattle(area);
    if (!battle) {
        return squads;
    }
    // The order of this list puts the player's squads first. A team without a spawn ability is
    // left out.
    for (const auto& teams : {battle->GetSquadTeams(playerGroup), battle->GetEnemySquadTeams(playerGroup)}) {
        for (GameUnit* team : teams) {
            if (auto* spawn = team->GetAbility<SpawnSquadAbility>()) {
                squads.push_back(spawn);
            }
        }
    }
    return squads;
}

SpawnSquadAbility* RaidPlayerSquad(const Area* area, const CharactersGroup* playerGroup) {
    const SquadBattleAbility* battle = CurrentBattle(area);
    const auto teams = battle ? battle->GetSquadTeams(playerGroup) : std::vector<GameUnit*>{};
    // Looks at the first team alone, so the result is null if that team has no spawn ability, even
    // when a later one has.
    return teams.empty() ? nullptr : teams.front()->GetAbility<SpawnSquadAbility>();
}

void SendRaidSquadsHome(const Area* area, const CharactersGroup* playerGroup) {
    const auto* raid = area ? area->GetAbility<AreaRaidAbility>() : nullptr;
    GameUnit* ground = raid ? raid->GetSquadBattle() : nullptr;
    if (auto* focus = ground ? ground->GetAbility<FocusAbility>() : nullptr) {
        focus->Unfocus();
    }
    // The list is complete before the first squad is destroyed, so the removal does not disturb
    // the walk through the teams.
    for (SpawnSquadAbility* squad : RaidSquads(area, playerGroup)) {
        squad->DestroyUnits();
    }
}

}  // namespace cr
