/*
 * Declares the manager that answers what a hero costs, how strong it is and whether it can be
 * upgraded, and that carries out the unlocks and upgrades. Queries are const and mostly take
 * either an owned hero or its config, which is first resolved to the owned hero. Changes go
 * through the Try methods, which do nothing when their conditions fail and return no result, so
 * callers learn of success from the events. Owned heroes live in the inventory; the raw config
 * pointers kept here are not owned.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/startup/i_initializable.h"
#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "meta/heroes/i_heroes_manager.h"

namespace cr {

class BusinessUpgradeAbility;
class HeroesCollection;
class HeroTokenItem;
class HeroesManagerConfig;
class IAnalyticsManager;
class IAudioManager;
class IConfigProvider;
class IInventoryManager;
class ILocationManager;
class IObjectCreator;
class IUnitManager;
class IWalletManager;
class IWindowManager;
class InventoryConfig;
struct InventoryInstantChangeArgs;

class HeroesManager : public Object, public IHeroesManager, public IInitializableSync {
public:
    // Takes the location's heroes and starts turning arrived tokens into heroes.
    void Initialize() override;

    bool IsInit() const override { return _isInit; }
    // The highest stored level, one below the number shown to the player; 0 for a null hero.
    int MaxLevel(const HeroItem* hero) const override;
    // NaN when there is no config or no price curve.
    double PriceNextLevel(const HeroItemConfig* config) const override;
    bool CanUpgradeLevel(const HeroItem* hero) const override;
    bool CanUpgradeLevel(const HeroItemConfig* config) const override;
    bool CanUpgradePartsStar(const HeroItem* hero) const override;
    bool IsMaxPartsStar(const HeroItem* hero) const override;
    bool CanUpgradePartsStar(const HeroItemConfig* config) const override;
    // 0 for a null hero or past the last price, so check CanUpgradePartsStar before reading it as
    // a cost.
    int PriceUpgradePartsStar(const HeroItem* hero) const override;
    double GetPower(const HeroItemConfig* config) const override;
    // The shown level, one above HeroItem::Level(); 1 for a hero not owned.
    double GetLevel(const HeroItemConfig* config) const override;
    int GetStarPartsCount(const HeroItemConfig* config) const override;
    std::vector<std::shared_ptr<HeroItem>> AllOpenHeroItems() const override;
    // Null before Initialize, and afterwards while no location with heroes has supplied it.
    const DefaultHeroItemConfig* GetDefaultHeroItemConfig() const override { return _defaultHeroItemConfig; }

    void TryUpgradeLevel(HeroItem* hero) override;
    void TryUpgradePartsStar(HeroItem* hero) override;
    // Covers tokens that arrived before Initialize began to listen.
    void UnlockHeldTokens() override;
    void CheckFirstOpen(const HeroItemConfig* config) override;
    // Needs Initialize to have run, as it searches the inventory config; null when no token
    // matches.
    const HeroTokenItemConfig* GetHeroTokenItemConfig(const HeroItemConfig* config) const override;
    const HeroTokenItemConfig* GetHeroTokenItemGradeConfig(const HeroItemConfig* config) const override;

    void CheatResetLevelForAllHeroes() override;
    void CheatResetStarsForAllHeroes() override;
    void CheatSetMaxAllHeroesStars() override;
    void CheatSetMaxAllHeroesLevels() override;

private:
    void UnlockByTokens(const InventoryInstantChangeArgs& args);
    void TryUnlock(const HeroTokenItem& token, const std::string& placement);
    // The shared settings of the location's heroes, or the hero's own while the location has none.
    const DefaultHeroItemConfig& Settings(const HeroItemConfig& config) const;
    // The home business's level, 0 while it is not there.
    int HomeLevel(const DefaultHeroItemConfig& settings) const;
    // Call it after the change, since it reports the hero's current level and stars.
    void ReportUpgrade(const HeroItem& hero);
    // Null when the player does not own the hero.
    std::shared_ptr<HeroItem> OwnedHero(const HeroItemConfig* config) const;
    // Every owned hero of the location's collection.
    std::vector<std::shared_ptr<HeroItem>> OwnedCollectionHeroes() const;

    Injected<IWalletManager> _walletManager;
    Injected<IUnitManager> _unitManager;
    Injected<IConfigProvider> _configProvider;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IAudioManager> _audioManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IWindowManager> _windowManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<ILocationManager> _locationManager;

    bool _isInit = false;
    // Taken from the first hero of the location's collection.
    const DefaultHeroItemConfig* _defaultHeroItemConfig = nullptr;
    const HeroesCollection* _heroesCollection = nullptr;
    const InventoryConfig* _inventoryConfig = nullptr;
    const HeroesManagerConfig* _heroesManagerConfig = nullptr;
    // Mutable because the const HomeLevel fills it on demand.
    mutable Handle<BusinessUpgradeAbility> _homeUpgrade;
    // Holds the token subscription made in Initialize.
    CompositeDisposable _disposable;
    // Heroes whose unlock window was queued in this run.
    std::vector<const HeroItemConfig*> _queuedUnlockWindows;
};

}  // namespace cr
