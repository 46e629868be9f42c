#pragma once

#include <memory>
#include <string>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"

namespace cr {

class Button;
class CurrencyConfig;
class DataHeroRecruiting;
class DefaultButton;
class HeroRecruitingConfig;
class IAnalyticsManager;
class IHeroRecruitingManager;
class ILootBoxManager;
class IObjectCreator;
class IOfferManager;
class OfferConfig;
class ITimeManager;
class IWalletManager;
class IWindowManager;
class Image;
class Label;

// One recruiting box in the recruiting window: its name and picture, the free opens left today or the wait for the
// next, and two buttons: one box, free when one is due and for keys otherwise, and several boxes for keys at once.
// Both open nothing while a chest is open; the chest's open-again button calls them after it has closed. Short of
// keys, the single button shows the keys offer, and the other does while that offer is unbought.
class HeroRecruitingPanel : public Component {
    REFLECTED(HeroRecruitingPanel, Component)

public:
    static constexpr const char* FreePlacement = "free";
    static constexpr const char* KeyPlacement = "key";

    const HeroRecruitingConfig* Config() const { return _config; }

    void TryOpenOneLootBox();
    void TryOpenMultiplyLootBox();

private:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    Routine UpdateRoutine();
    void UpdateTimers();
    void UpdateOnceButton();
    void UpdateMultiplyButton();
    bool IsFreeDue() const;
    const CurrencyConfig* Key() const;

    Injected<ILootBoxManager> _lootBoxManager;
    Injected<ITimeManager> _timeManager;
    Injected<IWalletManager> _walletManager;
    Injected<IHeroRecruitingManager> _heroRecruitingManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IWindowManager> _windowManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IOfferManager> _offerManager;

    const HeroRecruitingConfig* _config = nullptr;
    Handle<Button> _onceBuyButton;
    Handle<Image> _onceBuyButtonKeyImage;
    Handle<Image> _multiplyBuyButtonKeyImage;
    Handle<Image> _imageHero;
    Handle<Label> _onceBuyButtonText;
    Handle<Button> _multiplyBuyButton;
    Handle<Label> _multiplyBuyButtonText;
    Handle<Label> _freeCountText;
    Handle<Label> _lableText;
    std::string _freeCountLocilizeText = "Recruiting/FreeCount";
    std::string _nextFreeTimeLocilizeText = "Recruiting/NextFree";
    std::string _freeTerm = "Recruiting/Free";
    Color _defaultCurrencycolor{1, 1, 1, 1};
    Color _emptyCurrencycolor{0.9f, 0.28f, 0.3f, 1};
    int _multiplyOpenCount = 10;
    Handle<DefaultButton> _freeDefaultButton;
    // The offer of keys, shown when the keys fall short.
    const OfferConfig* _keysOfferConfig = nullptr;

    int _countFreeOpen = 0;
    std::shared_ptr<DataHeroRecruiting> _dataHeroRecruiting;
    CompositeDisposable _disposable;
};

}  // namespace cr
