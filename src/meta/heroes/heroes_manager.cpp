/*
 * Runs the life of a hero: tokens that reach the required number are exchanged for the hero, which
 * then gains levels for currency and star parts for tokens. The inventory holds the heroes and the
 * tokens, and this code looks them up at each call instead of keeping its own list. An upgrade
 * first asks the matching Can method, then pays, changes the hero, saves, reports and raises the
 * manager's event last. Initialize has to come first, since it fetches the configs and starts
 * listening for new tokens.
 */
#include "meta/heroes/heroes_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/analytics/i_analytics_manager.h"
#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "economy/business/business_extensions.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "framework/filters/unit_manager.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_config.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "ui/windows/i_window_manager.h"
#include "windows/heroes/open_hero_window.h"

namespace cr {

void HeroesManager::Initialize() {
    _heroesCollection = _locationManager->CurrentLocation().HeroesCollection;
    _inventoryConfig = &_configProvider->Get<InventoryConfig>();
    _heroesManagerConfig = &_configProvider->Get<HeroesManagerConfig>();
    // A location may have no heroes; then the shared settings come with the first hero asked about.
    if (_heroesCollection && !_heroesCollection->Configs.empty()) {
        _defaultHeroItemConfig = _heroesCollection->Configs.front()->DefaultConfig;
    }
    // Clears the cached ability so that the next HomeLevel call looks it up again for the current
    // location.
    _homeUpgrade = {};
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, &HeroesManager::UnlockByTokens)
        .AddTo(_disposable);
    // Set before the event, so that listeners asking IsInit get true.
    _isInit = true;
    OnInitChanged.Invoke();
}

std::shared_ptr<HeroItem> HeroesManager::OwnedHero(const HeroItemConfig* config) const {
    return InventoryManagerExtensions::GetHeroItem(*_inventoryManager, config);
}

const DefaultHeroItemConfig& HeroesManager::Settings(const HeroItemConfig& config) const {
    return _defaultHeroItemConfig ? *_defaultHeroItemConfig : *config.DefaultConfig;
}

int HeroesManager::HomeLevel(const DefaultHeroItemConfig& settings) const {
    // Looked up on first need, and again at each call while it is not found, so a home business
    // that appears later is picked up.
    if (!_homeUpgrade) {
        _homeUpgrade =
            BusinessExtensions::TryGetBusinessAbility<BusinessUpgradeAbility>(*_unitManager, settings.HomeConfig);
    }
    return _homeUpgrade ? std::max(0, _homeUpgrade->Level()) : 0;
}

int HeroesManager::MaxLevel(const HeroItem* hero) const {
    if (!hero) {
        return 0;
    }
    // In the first location star parts set the cap; elsewhere the home business does. The -1 turns
    // a count of levels into the highest stored level, as levels start at 0.
    if (_locationManager->CurrentLocationIndex() == 0) {
        return hero->CurrentMaxLevel() - 1;
    }
    const DefaultHeroItemConfig& settings = Settings(*hero->Config());
    const int limit = HomeLevel(settings) * settings.LevelForHomeLevel - 1;
    // Home level 4 at 5 hero levels each gives 4 * 5 - 1 = 19. Home level 0 gives -1, raised to 0,
    // so a new hero cannot be upgraded yet.
    return std::clamp(limit, 0, std::max(0, settings.MaxLevel - 1));
}

double HeroesManager::PriceNextLevel(const HeroItemConfig* config) const {
    if (!config || !config->LevelPriceProgression) {
        // NaN marks a missing price, where 0 could pass for a free level. Comparisons with NaN are
        // false, so callers must test it with std::isnan.
        return std::numeric_limits<double>::quiet_NaN();
    }
    auto hero = OwnedHero(config);
    return config->LevelPriceProgression->GetValue(hero ? hero->Level() : 1);
}

bool HeroesManager::CanUpgradeLevel(const HeroItem* hero) const {
    if (!hero || hero->Level() >= MaxLevel(hero)) {
        return false;
    }
    const double price = PriceNextLevel(hero->Config());
    // The NaN test comes first and keeps a missing price away from the wallet.
    return !std::isnan(price) && _walletManager->IsEnoughCurrency(Settings(*hero->Config()).CurrencyUpgrade, price);
}

bool HeroesManager::CanUpgradeLevel(const HeroItemConfig* config) const {
    // The temporary shared pointer lives until the call returns, so the raw pointer stays valid. A
    // hero that is not owned arrives as null and gives false.
    return CanUpgradeLevel(OwnedHero(config).get());
}

bool HeroesManager::CanUpgradePartsStar(const HeroItem* hero) const {
    if (!hero || IsMaxPartsStar(hero)) {
        return false;
    }
    // A hero past the end of its star prices has no next part to buy.
    if (hero->CountStars() >= static_cast<int>(hero->Config()->PricePart.size())) {
        return false;
    }
    auto token = InventoryManagerExtensions::GetHeroToken(*_inventoryManager, hero->Config());
    // A stack of exactly the price is enough; without a stack the answer is false.
    return token && token->Count() >= PriceUpgradePartsStar(hero);
}

bool HeroesManager::IsMaxPartsStar(const HeroItem* hero) const {
    if (!hero) {
        return false;
    }
    const DefaultHeroItemConfig& settings = Settings(*hero->Config());
    // With 5 parts per star and 5 stars, the limit is 25 parts. If either number is 0, every hero
    // counts as full.
    return hero->StarPartsCount() >= settings.PartsStar * settings.MaxStars;
}

bool HeroesManager::CanUpgradePartsStar(const HeroItemConfig* config) const {
    return CanUpgradePartsStar(OwnedHero(config).get());
}

int HeroesManager::PriceUpgradePartsStar(const HeroItem* hero) const {
    return hero ? hero->PriceStarPart() : 0;
}

double HeroesManager::GetPower(const HeroItemConfig* config) const {
    if (!config) {
        return 0;
    }
    auto hero = OwnedHero(config);
    // A hero not yet owned shows the power it would start with, at level 0 and without star parts.
    return hero ? hero->Power() : HeroItem::PowerOf(*config, 0, 0);
}

double HeroesManager::GetLevel(const HeroItemConfig* config) const {
    auto hero = OwnedHero(config);
    return hero ? hero->Level() + 1 : 1;
}

int HeroesManager::GetStarPartsCount(const HeroItemConfig* config) const {
    auto hero = OwnedHero(config);
    return hero ? hero->StarPartsCount() : 0;
}

std::vector<std::shared_ptr<HeroItem>> HeroesManager::AllOpenHeroItems() const {
    // Gathers heroes from the whole inventory, whatever the location, into a copy that the caller
    // can walk while the inventory changes.
    std::vector<std::shared_ptr<HeroItem>> heroes;
    for (auto hero : _inventoryManager->GetAll<HeroItem>()) {
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

void HeroesManager::ReportUpgrade(const HeroItem& hero) {
    const int partsStar = Settings(*hero.Config()).PartsStar;
    // Divided as floats to keep the unfinished star: 7 parts at 5 per star are reported as 1.4.
    const float starLevel = partsStar > 0 ? static_cast<float>(hero.StarPartsCount()) / partsStar : 0.F;
    _analyticsManager->ReportHeroUpgrade(hero.Config()->OnlineConfigId, hero.Level(), starLevel);
}

void HeroesManager::TryUpgradeLevel(HeroItem* hero) {
    if (!CanUpgradeLevel(hero)) {
        return;
    }
    // Read before the level rises, because the price depends on the level and would otherwise be
    // that of the following one.
    const double price = PriceNextLevel(hero->Config());
    // The hero's own LevelChangedAction fires here, before the payment; OnHeroLevelChanged follows
    // once the payment and the save are done.
    hero->SetLevel(hero->Level() + 1);
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().UpgradeHero);
    _walletManager->ReduceCurrency(Settings(*hero->Config()).CurrencyUpgrade, price);
    _inventoryManager->Save();
    ReportUpgrade(*hero);
    OnHeroLevelChanged.Invoke(hero);
}

void HeroesManager::TryUpgradePartsStar(HeroItem* hero) {
    if (!CanUpgradePartsStar(hero)) {
        return;
    }
    // Not null here: CanUpgradePartsStar has just found this stack and its price covered.
    auto token = InventoryManagerExtensions::GetHeroToken(*_inventoryManager, hero->Config());
    // Paid on the stack itself: it stays in the store, even when it is empty.
    token->SetCount(token->Count() - PriceUpgradePartsStar(hero));
    // Must follow the payment. With prices 10 and 20 and 5 parts per star, the fifth part costs
    // 10, but once it is added the hero has a star and the price reads 20.
    hero->SetStarPartsCount(hero->StarPartsCount() + 1);
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().UpgradeHero);
    _inventoryManager->Save();
    ReportUpgrade(*hero);
    OnHeroPartsStarChanged.Invoke(hero);
}

void HeroesManager::UnlockByTokens(const InventoryInstantChangeArgs& args) {
    // A copy: the nested removal and addition write records of their own.
    const auto changed = args.Changes->ChangedItems();
    for (const auto& [item, change] : changed) {
        const auto* token = dynamic_cast<const HeroTokenItem*>(item.get());
        // Only a gain can bring a stack up to the required number, so records of spent tokens are
        // passed over.
        if (token && change > 0) {
            TryUnlock(*token, args.Placement);
        }
    }
}

void HeroesManager::UnlockHeldTokens() {
    // Collected first because TryUnlock removes and adds items, which must not happen while the
    // inventory is being walked.
    std::vector<std::shared_ptr<HeroTokenItem>> tokens;
    for (auto token : _inventoryManager->GetAll<HeroTokenItem>()) {
        tokens.push_back(std::move(token));
    }
    for (const auto& token : tokens) {
        TryUnlock(*token, "Inventory");
    }
}

void HeroesManager::TryUnlock(const HeroTokenItem& token, const std::string& placement) {
    const auto* hero = dynamic_cast<const HeroItemConfig*>(token.Config()->TargetConfig);
    // Tokens for an owned hero stay in their stack, where they pay for star parts.
    if (!hero || OwnedHero(hero) || token.Count() < hero->TokensToOpen) {
        return;
    }
    const HeroTokenItemConfig* tokenConfig = token.Config();
    // Takes just the required number: from 12 tokens with 10 needed, 2 remain.
    _inventoryManager->TryRemove(tokenConfig, hero->TokensToOpen, {});
    _inventoryManager->TryAdd(hero, 1, placement);
    _analyticsManager->ReportHeroUnlock(tokenConfig->OnlineConfigId, placement);
    // A hero unlocked again in the same run is still added and reported, but gets no second
    // window.
    if (std::ranges::find(_queuedUnlockWindows, hero) == _queuedUnlockWindows.end()) {
        _queuedUnlockWindows.push_back(hero);
        _windowManager->AddQueue<OpenHeroWindow>(OpenHeroWindow::Payload{hero});
    }
}

void HeroesManager::CheckFirstOpen(const HeroItemConfig* config) {
    auto hero = OwnedHero(config);
    // The flag goes from false to true once; later calls neither save nor raise the event.
    if (!hero || hero->FirstOpen) {
        return;
    }
    hero->FirstOpen = true;
    _inventoryManager->Save();
    OnFirstOpenHero.Invoke(hero.get());
}

const HeroTokenItemConfig* HeroesManager::GetHeroTokenItemConfig(const HeroItemConfig* config) const {
    for (const InventoryItemConfig* item : _inventoryConfig->InventoryItems) {
        const auto* token = dynamic_cast<const HeroTokenItemConfig*>(item);
        if (token && token->TargetConfig == config) {
            return token;
        }
    }
    return nullptr;
}

const HeroTokenItemConfig* HeroesManager::GetHeroTokenItemGradeConfig(const HeroItemConfig* config) const {
    for (const InventoryItemConfig* item : _inventoryConfig->InventoryItems) {
        const auto* token = dynamic_cast<const HeroTokenItemConfig*>(item);
        // Matches by grade, not by hero: the result is the first such token in the list and may
        // belong to another hero.
        if (token && token->TargetConfig && config && token->Grade == config->Grade) {
            return token;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<HeroItem>> HeroesManager::OwnedCollectionHeroes() const {
    std::vector<std::shared_ptr<HeroItem>> heroes;
    // Read from the current location at each call; the result keeps the collection's order and
    // skips heroes not owned.
    const HeroesCollection* collection = _locationManager->CurrentLocation().HeroesCollection;
    if (!collection) {
        return heroes;
    }
    for (const HeroItemConfig* config : collection->Configs) {
        if (auto hero = OwnedHero(config)) {
            heroes.push_back(std::move(hero));
        }
    }
    return heroes;
}

void HeroesManager::CheatResetLevelForAllHeroes() {
    // Both the hero's action and the manager's event fire for each hero, while the save is made
    // once, after the loop.
    for (const auto& hero : OwnedCollectionHeroes()) {
        hero->SetLevel(0);
        OnHeroLevelChanged.Invoke(hero.get());
    }
    _inventoryManager->Save();
}

void HeroesManager::CheatResetStarsForAllHeroes() {
    for (const auto& hero : OwnedCollectionHeroes()) {
        // The level is left alone, even where it exceeds what a hero without star parts is
        // allowed.
        hero->SetStarPartsCount(0);
        OnHeroPartsStarChanged.Invoke(hero.get());
    }
    _inventoryManager->Save();
}

void HeroesManager::CheatSetMaxAllHeroesStars() {
    for (const auto& hero : OwnedCollectionHeroes()) {
        const DefaultHeroItemConfig& settings = Settings(*hero->Config());
        // The same product that IsMaxPartsStar tests, so no further part can be bought afterwards.
        hero->SetStarPartsCount(settings.MaxStars * settings.PartsStar);
        OnHeroPartsStarChanged.Invoke(hero.get());
    }
    _inventoryManager->Save();
}

void HeroesManager::CheatSetMaxAllHeroesLevels() {
    for (const auto& hero : OwnedCollectionHeroes()) {
        hero->SetLevel(hero->Config()->DefaultConfig->MaxLevel);
        OnHeroLevelChanged.Invoke(hero.get());
    }
    _inventoryManager->Save();
}

}  // namespace cr
