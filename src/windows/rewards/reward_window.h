#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/graphics/label.h"
#include "engine/localization/localized_string.h"
#include "engine/tween/ease.h"
#include "meta/rewards/state_reward.h"
#include "ui/windows/window.h"

namespace cr {

class IAudioManager;
class IConfigProvider;
class IReward;
class Image;
class Label;
class Material;
class RewardItemView;
class Sprite;
class UIElement;

// Shows what a grant has just given: like rewards merged into one cell each, the cells revealed one after another
// with a sound, under a header whose art and title say why the rewards came. The player may close it only after a
// moment, and the close calls the opener back, which then flies the icons and announces the rewards.
class RewardWindow : public Window, public IPayloadWindow {
    REFLECTED(RewardWindow, Window)

public:
    using StateReward = cr::StateReward;

    struct Payload {
        std::vector<std::shared_ptr<IReward>> Rewards;
        // Called once, when the window is disposed.
        std::function<void()> OnClose;
        StateReward StateReward = StateReward::Reward;
    };

    // The header of one state.
    struct RewardArt {
        RECORD(RewardArt)

        cr::StateReward StateReward = cr::StateReward::Reward;
        const Sprite* TopGradient = nullptr;
        const Sprite* HeadLight = nullptr;
        const Sprite* HeadBack = nullptr;
        Color TextColor{1, 1, 1, 1};
        // The corners of the title's letters, over its colour; none leaves them plain.
        std::optional<TextGradient> ColorGradient;
        const Material* MaterialText = nullptr;
        LocalizedString LocalizeName;
    };

    void Initialize(const Payload& payload);
    void InitializeUntyped(const std::any& payload) override;

    // A new list in which each reward is a clone, and a later like one has been added to it. The rewards given are
    // left as they are.
    std::vector<std::shared_ptr<IReward>> MergeRewards(const std::vector<std::shared_ptr<IReward>>& rewards) const;

protected:
    // Binds the rewards to the cells, hidden; those beyond the last cell are not shown.
    void InitRewards(const std::vector<std::shared_ptr<IReward>>& rewards);
    // Reveals the next cell with its sound, and the one after it a moment later.
    void StartAnimView();
    void AnimHead();
    void ViewChangeArt(StateReward state);
    void ActiveCloseWithDelay();
    virtual void ActiveClose();
    void HideClose();

    void OnDispose() override;

    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;

    std::vector<Handle<RewardItemView>> _rewardItemViews;
    Handle<UIElement> _closeButton;
    std::vector<RewardArt> _rewardArts;
    Handle<Image> _topGradientImage;
    Handle<Image> _headBackImage;
    Handle<Label> _headText;
    Handle<Image> _headLightImage;
    Handle<Transform> _headTransform;
    float _delayStart = 0.1f;
    float _deltaScale = 1.15f;
    float _delayAnimItems = 0.25f;
    float _alphaLightHead = 0.5f;
    float _speedAnim = 0.2f;
    Ease _ease = Ease::OutQuad;
    float _delayTakeReward = 1;

    int _countRewards = 0;
    int _countAnim = 0;
    Payload _payload;
};

}  // namespace cr
