#pragma once

#include "engine/tween/tween.h"
#include "meta/rewards/settings_take_reward.h"
#include "windows/rewards/reward_window.h"

namespace cr {

class BaseChangeUIButtonActivity;
class Button;
class CanvasGroup;
class IRewardManager;
class IWalletManager;
class LootBoxConfig;

// The opening of a loot box. The closed chest drops in and bounces, opens by itself after a moment with a flash and a
// sound, and the rewards come up in the cells of the reward window. The rewards were credited before the window
// opened; its close flies their icons and announces them, and a new hero shown beneath comes on stage again. The
// open-again button closes this chest and hands over to the opener's own action, which pays for and opens the next.
class ChestWindow : public RewardWindow {
    REFLECTED(ChestWindow, RewardWindow)

public:
    static constexpr const char* OpenForTerm = "Window.Chest.OpenFor";

    struct Payload {
        const cr::LootBoxConfig* LootBoxConfig = nullptr;
        std::vector<std::shared_ptr<IReward>> Rewards;
        // Shown on the open-again button beside the key.
        int Count = 0;
        std::function<void()> OnClose;
        std::function<void()> OnReopen;
    };

    enum class ClickState { Null = 0, WaiteOpen = 1, TakeReward = 2 };

    ChestWindow();

    void Initialize(const Payload& payload);
    void InitializeUntyped(const std::any& payload) override;

private:
    void Fall();
    void TryAutoOpen();
    void PlayOpenChest();
    void FinishOpen();
    void SetupOpenButton();
    void OnOpenClick();
    void OnDispose() override;

    Injected<IRewardManager> _rewardManager;
    Injected<IWalletManager> _walletManager;

    Handle<Image> _keyIconImage;
    Handle<Label> _valueKeyText;
    Handle<Label> _openText;
    Handle<Button> _openButton;
    Handle<BaseChangeUIButtonActivity> _openChangeUIButton;
    float _timeAutoOpen = 3;
    Handle<Transform> _positionChest;
    Handle<Transform> _rotationChest;
    Handle<Image> _chestImage;
    Handle<Transform> _startPoint;
    Handle<Transform> _finishPoint;
    Handle<Label> _tapText;
    Handle<CanvasGroup> _currencyBlockCanvasGroup;
    Handle<CanvasGroup> _rewardsPanelCanvasGroup;
    Handle<Image> _alphaImage;

    Payload _chestPayload;
    ClickState _clickState = ClickState::Null;
    TweenSequence _fallSequence;
    const Vec3 _vectorY{0.75f, 1.25f, 1};
    const Vec3 _vectorX{1.25f, 0.75f, 1};
    // Silent: the rewards are in their stores already; the close flies them.
    SettingsTakeReward _settingsTakeReward;
    bool _isPresented = false;  // the close has completed this opening's grant
};

}  // namespace cr
