#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/math.h"
#include "engine/services/injected.h"
#include "framework/filters/unit_filter.h"
#include "ui/windows/payload_window.h"

namespace cr {

class Business;
class Button;
class ChangeUIButtonActivityWithVisual;
class CharactersObjectView;
class CurrencyConfig;
class HeroItem;
class HeroItemConfig;
class HeroOrderGradesTypeConfig;
class HeroTokenItem;
class HeroTokenItemConfig;
class IConfigProvider;
class IHeroesManager;
class IInventoryManager;
class ILocationManager;
class IOfferManager;
class IWalletManager;
class Image;
class Label;
class Material;
class RawImage;
class Sprite;
class StarItemView;

// One hero on its stage: grade, name, power, level over cap, what it adds at its business and the price of the next
// level. A hero still to unlock shows its token progress instead, drained of colour. Arrows browse the opener's list.
class HeroUpgradeWindow : public PayloadWindow<HeroUpgradeWindow> {
    REFLECTED(HeroUpgradeWindow, PayloadWindow<HeroUpgradeWindow>)

public:
    struct Payload {
        const cr::HeroItemConfig* HeroItemConfig = nullptr;
        // Browsed by the arrows; empty hides them.
        std::vector<const cr::HeroItemConfig*> HeroItemConfigs;
    };

    void Initialize(const Payload& payload);
    // Shows another hero in the open window.
    void LocalInit(const HeroItemConfig* config);

private:
    void OnDispose() override { _itemDisposable.Dispose(); }
    void CheckChangeHero();
    void UpdateViews();
    // At the level cap the upgrade button gives way to the block that says so.
    void CheckNeedToUpgradeBlock();
    void Browse(int step);
    // An offer of the hero's tokens where one runs, else recruiting.
    void OnRecruit();

    std::vector<const Sprite*> gradeIcons;
    Handle<Label> gradeText;
    Handle<Label> nameText;
    Handle<Image> gradeBackImage;
    Handle<Image> proffitIconImage;
    Handle<Label> levelText;
    std::vector<Handle<Label>> powerTexts;
    Handle<Label> currentExpText;
    Handle<Label> priceText;
    Handle<Label> proffitText;
    Handle<SceneObject> notificationUpgrade;
    Handle<SceneObject> notificationUpgradeStars;
    std::vector<Handle<StarItemView>> starItemViews;
    Handle<SceneObject> openPanel;
    Handle<SceneObject> recruitPanel;
    Handle<SceneObject> proffitPanel;
    Handle<Button> upgradeButton;
    Handle<Button> upgradeStarsButton;
    Handle<Button> leftArrowButton;
    Handle<Button> rightArrowButton;
    Handle<ChangeUIButtonActivityWithVisual> upgradeChangeUIButton;
    Handle<SceneObject> needToUpgradeBlock;
    Color enoughCurrencyColorText = Color::White();
    Color notEnoughCurrencyColorText = Color::White();
    Handle<Button> recruitButton;
    Handle<Image> heroTokenIconImage;
    Handle<Image> progressBar;
    Handle<Label> progressText;
    const Material* greyMaterial = nullptr;
    Handle<RawImage> rawImage;
    Handle<CharactersObjectView> _charactersView;
    std::string levelLocalize;

    Injected<IInventoryManager> _inventoryManager;
    Injected<IConfigProvider> _configProvider;
    Injected<IWalletManager> _walletManager;
    Injected<IHeroesManager> _heroesManager;
    Injected<ILocationManager> _locationManager;
    Injected<IOfferManager> _offerManager;
    Payload _payload;
    std::shared_ptr<HeroItem> _heroItem;
    const HeroOrderGradesTypeConfig* _heroOrderGradesTypeConfig = nullptr;
    const HeroTokenItemConfig* _heroTokenItemConfig = nullptr;
    CompositeDisposable _itemDisposable;
    std::shared_ptr<UnitFilter<Business>> _businesses;
};

// The star parts of an owned hero, bought with its own tokens.
class HeroUpgradeStarsWindow : public PayloadWindow<HeroUpgradeStarsWindow> {
    REFLECTED(HeroUpgradeStarsWindow, PayloadWindow<HeroUpgradeStarsWindow>)

public:
    struct Payload {
        std::shared_ptr<cr::HeroItem> HeroItem;
    };

    void Initialize(const Payload& payload);

private:
    void UpdateViews();

    std::vector<const Sprite*> gradeIcons;
    Handle<Label> gradeText;
    Handle<Label> nameText;
    Handle<Image> typeIconImage;
    Handle<Image> gradeBackImage;
    std::vector<Handle<StarItemView>> starItemViews;
    Handle<Label> powerText;
    Handle<Label> upPowerText;
    Handle<Button> upgradeButton;
    Handle<ChangeUIButtonActivityWithVisual> upgradeChangeUIButton;
    Handle<Button> redeemButton;
    Handle<SceneObject> redeemNotification;
    Handle<Label> countTokenText;
    Handle<Label> progressText;
    Handle<Image> tokenIconImage;
    Handle<Image> heroTokenIconImage;
    Handle<Image> progressBar;

    Injected<IConfigProvider> _configProvider;
    Injected<IHeroesManager> _heroesManager;
    Injected<IInventoryManager> _inventoryManager;
    Payload _payload;
    const HeroOrderGradesTypeConfig* _heroOrderGradesTypeConfig = nullptr;
    const HeroTokenItemConfig* _heroTokenItemConfig = nullptr;
    std::shared_ptr<HeroTokenItem> _tokenHeroGradeItem;
};

}  // namespace cr
