#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "ui/windows/payload_window.h"

namespace cr {

class Button;
class IInAppManager;
class IUnitManager;
class IOfferManager;
class Image;
class Label;
class OfferConfig;
class OfferRewardView;
class QuestRewardView;

// An offer across the screen: its rewards, its price and a buy button. It may be closed only after a moment.
class OfferWindow : public PayloadWindow<OfferWindow> {
    REFLECTED(OfferWindow, PayloadWindow<OfferWindow>)

public:
    struct Payload {
        const cr::OfferConfig* OfferConfig = nullptr;
        // What opened the window, for the purchase report.
        std::string Trigger;
        // Called after a purchase made here; may be empty.
        std::function<void()> BuyOfferSuccessAction;
    };

    static constexpr const char* Placement = "OfferWindow";
    // The city stops drawing this long after the offer opens, once the offer covers it.
    static constexpr float DELAY_DEACTIVE_CAMERA = 0.1f;

    void Initialize(const Payload& payload);
    const cr::OfferConfig* ShownOffer() const { return _payload.OfferConfig; }

protected:
    virtual void BuyOffer();
    virtual void OnSuccessBuy();
    void SetReward(const cr::OfferConfig& config);
    void OnDispose() override;

    Injected<IOfferManager> _offerManager;
    Injected<IInAppManager> _inAppManager;
    Injected<IUnitManager> _unitManager;

    Handle<Button> _buyButton;
    Handle<Label> _priceText;
    std::vector<Handle<QuestRewardView>> _questRewardViews;
    // Cards that say what each reward is, for offers that sell something new to the player.
    std::vector<Handle<OfferRewardView>> _rewardCards;
    float _closeButtonDelay = 1.5f;
    Handle<Button> _closeButton;
    Handle<Image> _closeButtonAnimBlock;
    bool _isBuildingQueueOfferWindow = false;

    Payload _payload;

private:
    void SetCameraEnabled(bool isEnabled) const;
};

// The offer of one more place in the construction queue. After the purchase it shows the place it gave.
class BuildingQueueOfferWindow : public OfferWindow {
    REFLECTED(BuildingQueueOfferWindow, OfferWindow)

protected:
    void BuyOffer() override;
    void OnSuccessBuy() override;
};

}  // namespace cr
