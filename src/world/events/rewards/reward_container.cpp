/*
 * Opens a reward chest and throws its contents out around it. SetupRewards has to come first, as
 * it supplies both the rewards and the placement name used in the reports and handed to the items.
 * A tap then plays the lid animation, scatters the items through SpawnRewards and raises OnOpened.
 */
#include "world/events/rewards/reward_container.h"

#include "app/analytics/i_analytics_manager.h"
#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/animation/animator.h"
#include "engine/tween/transform_tweens.h"
#include "framework/filters/unit_manager.h"
#include "meta/rewards/i_reward.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"
#include "world/events/rewards/reward_object.h"

namespace cr {
namespace {

constexpr float JumpHeight = 6;
constexpr float JumpSeconds = 0.5f;

}  // namespace

DESCRIBE(RewardContainer) {
    FIELD(_rewardPrefab).Required();
    FIELD(_animator).Optional();
    FIELD(_openReward);
    FIELD(_rewardObjectOffset);
}

// Leaves _isTapped alone, so refilling a chest that was already tapped does not make it tappable
// again.
void RewardContainer::SetupRewards(std::vector<std::shared_ptr<IReward>> rewards, bool focusCamera,
                                   const std::string& placement) {
    _rewards = std::move(rewards);
    if (focusCamera) {
        if (CameraUnit* camera = _unitManager->GetUnit<CameraUnit>()) {
            CameraExtensions::Focus(camera, GetTransform().Position(), ScreenPoint::Center, -1, true);
        }
    }
    _placement = placement;
    _analyticsManager->ReportSpawnRewardObject(_placement);
}

void RewardContainer::OnTap() {
    if (_isTapped) {
        return;
    }
    _isTapped = true;
    if (_animator) {
        _animator->SetBool("Open", true);
    }
    // The items exist before OnOpened is raised, so its listeners may rely on them.
    SpawnRewards();
    OnOpened.Invoke();
}

// The items fan out evenly, in whole degrees, and land the offset away from the chest.
void RewardContainer::SpawnRewards() {
    _audioManager->PlayOneShot(_openReward);
    const int count = static_cast<int>(_rewards.size());
    // Guards against division by zero for an empty chest. Seven rewards give a step of 51 degrees:
    // the last lies at 306, leaving a gap of 54 before the first.
    const int step = count > 0 ? 360 / count : 0;
    const Vec3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        RewardObject& item = _objectCreator->Instantiate(*_rewardPrefab, nullptr, origin);
        item.SetReward(_rewards[i], _placement);
        Transform& transform = item.GetTransform();
        transform.SetRotation(Quat(glm::radians(Vec3(0, static_cast<float>(i * step), 0))));
        // The rotation set above decides the landing point, as the jump goes along the item's own
        // forward.
        TweenJump(transform, origin + transform.Forward() * _rewardObjectOffset, JumpHeight, 1, JumpSeconds);
    }
    _analyticsManager->ReportTakeRewardObject(_placement);
}

}  // namespace cr
