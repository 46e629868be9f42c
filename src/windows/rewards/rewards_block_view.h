#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"

namespace cr {

class IAudioManager;
class IConfigProvider;
class IReward;
class RewardItemView;

// A block of reward cells inside another window: the rewards as given, one to a cell, revealed one after another
// with a sound, as the reward window reveals its own.
class RewardsBlockView : public Component {
    REFLECTED(RewardsBlockView, Component)

public:
    void InitRewards(const std::vector<std::shared_ptr<IReward>>& rewards);
    void CloseAllItems();
    void StartAnimView();

private:
    void OnCreated() override { CloseAllItems(); }
    void OnDestroyed() override { _disposable.Dispose(); }

    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;

    std::vector<Handle<RewardItemView>> _rewardItemViews;
    float _delayAnimItems = 0.25f;

    int _countRewards = 0;
    int _countAnim = 0;
    CompositeDisposable _disposable;  // the reveals still to come
};

}  // namespace cr
