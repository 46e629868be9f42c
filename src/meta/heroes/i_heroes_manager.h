#pragma once

#include <memory>
#include <vector>

#include "engine/core/disposable_action.h"

namespace cr {

class DefaultHeroItemConfig;
class HeroItem;
class HeroItemConfig;
class HeroTokenItemConfig;

// What readers may ask of the heroes. A hero that is not owned answers as a fresh one would, or false.
class IReadOnlyHeroesManager {
public:
    virtual ~IReadOnlyHeroesManager() = default;

    virtual bool IsInit() const = 0;
    // The highest level (from 0) the hero may reach now: by its stars in the first location, by the home business's
    // level elsewhere.
    virtual int MaxLevel(const HeroItem* hero) const = 0;
    // NaN when the config has no price curve, which no wallet holds.
    virtual double PriceNextLevel(const HeroItemConfig* config) const = 0;
    virtual bool CanUpgradeLevel(const HeroItem* hero) const = 0;
    virtual bool CanUpgradeLevel(const HeroItemConfig* config) const = 0;
    virtual bool CanUpgradePartsStar(const HeroItem* hero) const = 0;
    virtual bool IsMaxPartsStar(const HeroItem* hero) const = 0;
    virtual bool CanUpgradePartsStar(const HeroItemConfig* config) const = 0;
    virtual int PriceUpgradePartsStar(const HeroItem* hero) const = 0;
    virtual double GetPower(const HeroItemConfig* config) const = 0;
    // The level as shown: the owned hero's level + 1, or 1.
    virtual double GetLevel(const HeroItemConfig* config) const = 0;
    virtual int GetStarPartsCount(const HeroItemConfig* config) const = 0;
    virtual std::vector<std::shared_ptr<HeroItem>> AllOpenHeroItems() const = 0;
    virtual const DefaultHeroItemConfig* GetDefaultHeroItemConfig() const = 0;
};

// Unlocks heroes when enough of their tokens arrive, and buys their levels and star parts.
class IHeroesManager : public IReadOnlyHeroesManager {
public:
    DisposableAction<> OnInitChanged;
    DisposableAction<HeroItem*> OnHeroLevelChanged;
    DisposableAction<HeroItem*> OnHeroPartsStarChanged;
    DisposableAction<HeroItem*> OnFirstOpenHero;

    // Each does nothing when its Can... answer is false.
    virtual void TryUpgradeLevel(HeroItem* hero) = 0;
    virtual void TryUpgradePartsStar(HeroItem* hero) = 0;
    // Turns tokens that already reach a hero's price into the hero, as after a balance change that lowered it. Once
    // the location is in play, so that the reveal can show.
    virtual void UnlockHeldTokens() = 0;
    // Marks an owned hero as seen, once.
    virtual void CheckFirstOpen(const HeroItemConfig* config) = 0;
    virtual const HeroTokenItemConfig* GetHeroTokenItemConfig(const HeroItemConfig* config) const = 0;
    virtual const HeroTokenItemConfig* GetHeroTokenItemGradeConfig(const HeroItemConfig* config) const = 0;

    // For the debug tools: over the owned heroes of the location, then one save.
    virtual void CheatResetLevelForAllHeroes() = 0;
    virtual void CheatResetStarsForAllHeroes() = 0;
    virtual void CheatSetMaxAllHeroesStars() = 0;
    virtual void CheatSetMaxAllHeroesLevels() = 0;
};

}  // namespace cr
