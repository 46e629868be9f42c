#pragma once

#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "framework/units/ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class IInvestorManager;

class EnemyGraffitiConfig;
class PlayerGraffitiConfig;
class RewardContainer;
class WorldSprite;

// Fades a picture on a wall in while the ability is on and out while it is off.
class GraffitiSpriteAbility : public Ability<GameUnit> {
    REFLECTED(GraffitiSpriteAbility, Ability<GameUnit>)

protected:
    void Initialize() override { Fade(0, 0); }
    void OnActivated() override { Fade(1, _fadeDuration); }
    void OnDeactivated() override { Fade(0, _fadeDuration); }
    void Fade(float alpha, float duration);

    Handle<WorldSprite> _spriteRenderer;
    float _fadeDuration = 0.5f;
    Tween _tween;
};

class GraffitiEnemySpriteAbility : public GraffitiSpriteAbility {
    REFLECTED(GraffitiEnemySpriteAbility, GraffitiSpriteAbility)

public:
    const EnemyGraffitiConfig* Config = nullptr;
    void SetConfig(const EnemyGraffitiConfig* config);
};

class GraffitiPlayerSpriteAbility : public GraffitiSpriteAbility {
    REFLECTED(GraffitiPlayerSpriteAbility, GraffitiSpriteAbility)

public:
    const PlayerGraffitiConfig* Config = nullptr;
    void SetConfig(const PlayerGraffitiConfig* config);
};

// Pays a painted wall: a chest of its own, scattered at once. It has no collider, so it cannot be tapped open again.
class GraffitiRewardAbility : public Ability<GameUnit> {
    REFLECTED(GraffitiRewardAbility, Ability<GameUnit>)

public:
    static constexpr const char* Placement = "MissionGrafiti";

    // One investor's reward; nothing while the location earns nothing.
    void SpawnReward();

private:
    Handle<RewardContainer> _rewardContainer;
    Injected<IInvestorManager> _investorManager;
};

}  // namespace cr
