/*
 * Shows and hides the pictures on a graffiti wall and pays out its reward. The enemy and player
 * abilities only choose the sprite from their config; the fading they share sits in their base,
 * driven by activation.
 */
#include "world/events/graffiti/graffiti_wall_abilities.h"

#include "economy/investor/i_investor_manager.h"
#include "economy/wallet/currency_amount.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/world_sprite.h"
#include "world/events/graffiti/graffiti_configs.h"
#include "world/events/rewards/reward_container.h"

namespace cr {

DESCRIBE(GraffitiSpriteAbility) {
    FIELD(_spriteRenderer);
    FIELD(_fadeDuration);
}

DESCRIBE(GraffitiEnemySpriteAbility) {}

DESCRIBE(GraffitiPlayerSpriteAbility) {}

DESCRIBE(GraffitiRewardAbility) {
    FIELD(_rewardContainer);
}

void GraffitiSpriteAbility::Fade(float alpha, float duration) {
    // The old tween has to stop first, or two tweens would write the same alpha.
    _tween.Kill();
    WorldSprite& sprite = *_spriteRenderer;
    if (duration <= 0) {
        sprite.Color.a = alpha;
        return;
    }
    // Starting from the present alpha avoids a jump when a fade is reversed: switched off at 0.4,
    // the picture goes from 0.4 to 0.
    _tween = TweenValue(this, sprite.Color.a, alpha, duration, [this](float value) {
                 // The callback runs on later frames, when the handle may have become empty, so it
                 // is checked each time.
                 if (_spriteRenderer) {
                     _spriteRenderer->Color.a = value;
                 }
             }).SetEase(Ease::InOutCubic);
}

void GraffitiEnemySpriteAbility::SetConfig(const EnemyGraffitiConfig* config) {
    Config = config;
    // A null config takes the picture off the wall.
    _spriteRenderer->Sprite = config ? config->GraffitiSprite : nullptr;
}

void GraffitiPlayerSpriteAbility::SetConfig(const PlayerGraffitiConfig* config) {
    Config = config;
    _spriteRenderer->Sprite = config ? config->GraffitiMainSprite : nullptr;
}

void GraffitiRewardAbility::SpawnReward() {
    if (!_rewardContainer) {
        return;
    }
    std::shared_ptr<CurrencyAmount> reward = _investorManager->GetReward();
    if (!reward) {
        return;
    }
    _rewardContainer->SetupRewards({reward}, false, Placement);
    _rewardContainer->SpawnRewards();
}

}  // namespace cr
