#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

class Animator;
class AudioTrack;
class IAnalyticsManager;
class IAudioManager;
class IObjectCreator;
class IReward;
class IUnitManager;
class RewardObject;

// A reward chest in the world. It holds a list of rewards and, when opened, scatters one tappable RewardObject per
// reward in a circle around itself. A tap opens it once; code may scatter its rewards directly, as often as it likes.
class RewardContainer : public LifetimeBehaviour, public ITapListener {
    REFLECTED(RewardContainer, LifetimeBehaviour)

public:
    // Raised when a tap has opened the chest.
    DisposableAction<> OnOpened;

    // Replaces the rewards, optionally flies the camera to the chest, and reports the drop under the placement.
    void SetupRewards(std::vector<std::shared_ptr<IReward>> rewards, bool focusCamera, const std::string& placement);
    // Scatters the current rewards around the chest and reports that they were taken out.
    void SpawnRewards();

    void OnTap() override;

    const std::vector<std::shared_ptr<IReward>>& Rewards() const { return _rewards; }

private:
    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Injected<IAudioManager> _audioManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Handle<RewardObject> _rewardPrefab;
    Handle<cr::Animator> _animator;  // optional: the lid's "Open" flag
    const AudioTrack* _openReward = nullptr;
    float _rewardObjectOffset = 2;

    std::vector<std::shared_ptr<IReward>> _rewards;
    bool _isTapped = false;
    std::string _placement;
};

}  // namespace cr
