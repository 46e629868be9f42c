#pragma once

#include <vector>

namespace cr {

class Area;
class CharactersGroup;
class SpawnSquadAbility;

// The squads on an area's current ground, for the raid windows: the player's group's first, then their enemies'.
std::vector<SpawnSquadAbility*> RaidSquads(const Area* area, const CharactersGroup* playerGroup);
// The first of the player's squads there, or null.
SpawnSquadAbility* RaidPlayerSquad(const Area* area, const CharactersGroup* playerGroup);
// For a window closed without a fight: the camera lets go of the ground and every squad there is taken away.
void SendRaidSquadsHome(const Area* area, const CharactersGroup* playerGroup);

}  // namespace cr
