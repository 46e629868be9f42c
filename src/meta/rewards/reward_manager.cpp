/*
 * Grants rewards singly or as a list. A list first has its loot boxes rolled, then each reward is
 * credited, and with a window the coroutine waits for the close before it flies icons and raises
 * the held-back events. Crediting comes before the window or after it, depending on the settings,
 * but the announcement comes last either way.
 */
#include "meta/rewards/reward_manager.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "meta/loot/i_loot_box_manager.h"
#include "meta/loot/loot_box_reward.h"
#include "meta/rewards/i_reward.h"
#include "ui/windows/i_window_manager.h"
#include "windows/effects/ui_particles_manager.h"
#include "windows/rewards/reward_window.h"

namespace cr {

DESCRIBE(RewardManager) {}

RewardManager::RewardManager() {
    // AfterCloseWindow supplies the sound, the icons and the events for a windowed list, so the
    // credit itself must stay silent or the player would get them twice.
    _settingsTakeRewardForList.IsPlaySound = false;
    _settingsTakeRewardForList.IsWithWindow = false;
    _settingsTakeRewardForList.IsViewAnim = false;
    _settingsTakeRewardForList.IsNeedInvokeEvent = false;
}

void RewardManager::Accept(std::shared_ptr<IReward> reward, const SettingsTakeReward& settings) {
    if (!reward) {
        return;
    }
    // A reward may come from a plain make_shared, as RewardConverter makes them, so it is given
    // its services before Accept needs them.
    _objectCreator->InjectInstance(reward);
    reward->Accept(settings);
    if (settings.IsViewAnim) {
        _particlesManager->SpawnCurrencyAnimation(reward, settings.StartAnimPoint.Get());
    }
    if (settings.IsPlaySound) {
        PlaySound();
    }
}

Task<> RewardManager::Accept(std::vector<std::shared_ptr<IReward>> rewards, SettingsTakeReward settings) {
    // Rolled once, so the window shows the very rewards that are credited, even when the credit
    // waits for the close.
    const std::vector<std::shared_ptr<IReward>> finalRewards = GenerateRewards(rewards);
    _settingsTakeRewardForList.Placement = settings.Placement;
    const bool isCreditedOnClose = settings.IsWithWindow && settings.IsCreditedOnClose;
    if (!isCreditedOnClose) {
        for (const auto& reward : finalRewards) {
            Accept(reward, settings.IsWithWindow ? _settingsTakeRewardForList : settings);
        }
    }
    if (!settings.IsWithWindow) {
        PlaySound();
        co_return;
    }
    // The window's callback and the wait below share this flag, so it lives on the heap for as
    // long as either holds it.
    auto isClosed = std::make_shared<bool>(false);
    RewardWindow::Payload payload;
    payload.Rewards = finalRewards;
    payload.OnClose = [isClosed] { *isClosed = true; };
    payload.StateReward = settings.StateReward;
    // A window that could not open will never close: the grant then goes on at once, so that its rewards are still
    // announced.
    const Task<RewardWindow*> opening = _windowManager->Open<RewardWindow>(std::move(payload));
    co_await Until([isClosed, opening] {
        return *isClosed || (opening.IsFinished() && (opening.Status() != TaskStatus::Succeeded || !opening.Result()));
    });
    if (isCreditedOnClose) {
        // Another list grant may have run during the wait and put its own placement into this
        // shared member, so it is set again.
        _settingsTakeRewardForList.Placement = settings.Placement;
        for (const auto& reward : finalRewards) {
            Accept(reward, _settingsTakeRewardForList);
        }
    }
    // These are the caller's settings and not the silent ones, so the caller still decides on the
    // icon flight and where it starts.
    AfterCloseWindow(finalRewards, settings);
}

void RewardManager::AfterCloseWindow(const std::vector<std::shared_ptr<IReward>>& rewards,
                                     const SettingsTakeReward& settings) {
    for (const auto& reward : rewards) {
        if (!reward) {
            continue;
        }
        if (settings.IsViewAnim) {
            _particlesManager->SpawnCurrencyAnimation(reward, settings.StartAnimPoint.Get());
        }
        reward->CallRewardEvent();
    }
    // Once for the whole list, not per reward.
    PlaySound();
}

std::vector<std::shared_ptr<IReward>> RewardManager::GenerateRewards(
    const std::vector<std::shared_ptr<IReward>>& rewards) const {
    std::vector<std::shared_ptr<IReward>> result;
    for (const auto& reward : rewards) {
        const auto* lootBox = dynamic_cast<const LootBoxReward*>(reward.get());
        if (!lootBox) {
            // A null entry also lands here, as the cast gives null for it; the single Accept and
            // AfterCloseWindow both skip it.
            result.push_back(reward);
            continue;
        }
        if (lootBox->LootBoxConfig) {
            for (auto& rolled : _lootBoxManager->GenerateRewards(*lootBox->LootBoxConfig)) {
                result.push_back(std::move(rolled));
            }
        }
    }
    return result;
}

void RewardManager::PlaySound() const {
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().ResourceCollectTrack);
}

}  // namespace cr
