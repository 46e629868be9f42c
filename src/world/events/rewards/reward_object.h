#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "meta/rewards/settings_take_reward.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

class AudioTrack;
class IAudioManager;
class IObjectCreator;
class IReward;
class IUIManager;
class ProfitNumbers;
class UILayerConfig;

// One reward lying in the world, spinning, until the player taps it: then it is granted, a profit number pops up
// over it, and it is gone.
class RewardObject : public LifetimeBehaviour, public ITapListener {
    REFLECTED(RewardObject, LifetimeBehaviour)

public:
    static constexpr const char* PLACEMENT = "Reward_3D_ObjectInWorld";

    // Gives the item its reward and shows the reward's model; the grant itself reports PLACEMENT.
    void SetReward(std::shared_ptr<IReward> reward, const std::string& placement);

    void OnTap() override;

    const IReward* Reward() const { return _reward.get(); }

private:
    static SettingsTakeReward MakeSettings();

    Injected<IAudioManager> _audioManager;
    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Handle<Transform> _modelParent;
    const AudioTrack* _pickupSound = nullptr;
    Handle<ProfitNumbers> _profitNumbersPrefab;
    const UILayerConfig* _layer = nullptr;

    std::shared_ptr<IReward> _reward;
    bool _isTapped = false;
    const SettingsTakeReward _settings = MakeSettings();
};

// Destroys its short-lived object, an effect say, some time after it starts.
class ObjectLifetime : public Component {
    REFLECTED(ObjectLifetime, Component)

private:
    void OnFirstFrame() override;

    float _lifetime = 1;
};

}  // namespace cr
