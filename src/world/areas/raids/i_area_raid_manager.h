#pragma once

namespace cr {

// The debug switches that decide every raid, for those who only read them.
class IReadOnlyAreaRaidManager {
public:
    virtual ~IReadOnlyAreaRaidManager() = default;

    virtual bool IsForceWin() const = 0;
    virtual bool IsForceLose() const = 0;
};

// Takes stages of the player's areas back after a long absence, and holds the raid shortcuts of the debug tools.
class IAreaRaidManager : public IReadOnlyAreaRaidManager {
public:
    virtual void CheatChangeForceWin(bool isOn) = 0;
    virtual void CheatChangeForceLose(bool isOn) = 0;
    // Lets go of every area ability that a quest's goal still holds off.
    virtual void CheatUnlockRaids() = 0;
    // The weakest area that can still fight wins one stage, or every stage.
    virtual void CheatWin() = 0;
    virtual void CheatWinArea() = 0;
};

}  // namespace cr
