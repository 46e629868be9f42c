#pragma once

#include <map>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BattleConfig;
class Business;
class Button;
class ChangeUIButtonActivityWithVisual;
class CurrencyConfig;
class IAdManager;
class Image;
class IObjectCreator;
class IUnitManager;
class Label;
class RewardContainer;
class Sprite;

// One reward of the wave result: a currency and its amount.
class AreaRewardInfo : public Component {
    REFLECTED(AreaRewardInfo, Component)

public:
    void SetupRewardInfo(const Sprite* icon, const std::string& income);

private:
    Handle<Image> _currencyIcon;
    Handle<Label> _incomeText;
};

// After a defended wave: three minutes of the open businesses' income, in the currencies the battle names, left as
// a chest in the street, or three times that after an ad. Left alone, it claims by itself after a minute.
class AttackResultWindow : public PayloadWindow<AttackResultWindow> {
    REFLECTED(AttackResultWindow, PayloadWindow<AttackResultWindow>)

public:
    static constexpr int FACTOR_REWARD = 3;
    static constexpr float TIME_TO_CLOSE = 60;

    struct Payload {
        int EnemiesCount = 0;
        Vec3 RewardPosition{0};
    };

    void Initialize(const Payload& payload);

private:
    void OnOpenAnimationComplete() override;
    void OnDispose() override;

    void RecalculateResource();
    std::vector<const Business*> GetOpenBusiness() const;
    void ForcedClose() { Claim(); }
    void Claim();
    void ShowAd();
    void AdRewardSuccess();
    void UpdateClaimButtonActivity();
    void PlaceChest(int factor, const std::string& placement);
    void StartAutoClaim();
    const BattleConfig* LocationBattleConfig() const;

    const BattleConfig* _battleConfig = nullptr;  // empty: the location's own waves name the rewards
    Handle<Transform> _rewardsContainer;
    Handle<AreaRewardInfo> _rewardInfoPrefab;
    Handle<ChangeUIButtonActivityWithVisual> _claimAdButtonActivity;
    Handle<Button> _claimButton;
    Handle<Button> _rewardButton;
    Handle<Label> _factorLabel;
    Handle<RewardContainer> _rewardContainer;

    Injected<IUnitManager> _unitManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IAdManager> _adManager;
    Payload _payload;
    std::map<const CurrencyConfig*, int> _outputResourcePerMinute;
    std::map<const CurrencyConfig*, int> _rewardDictionary;
    std::vector<Handle<SceneObject>> _rows;
    bool _isPaid = false;
    bool _isAdShowing = false;
    Tween _autoClaim;
};

}  // namespace cr
