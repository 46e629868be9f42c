#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/configs/config_base.h"
#include "app/progressions/i_progression.h"
#include "engine/core/disposable_action.h"
#include "engine/localization/localized_string.h"
#include "meta/inventory/inventory_item.h"

namespace cr {

class BusinessConfig;
class CurrencyConfig;
class HeroItem;
class ICondition;
class ScoutingMissionType;
class TutorialConfig;

// The settings that all heroes share. The numbers are copied from every hero row as it loads, so the last row holds;
// the rows agree on them.
class DefaultHeroItemConfig : public ConfigBase {
    REFLECTED(DefaultHeroItemConfig, ConfigBase)

public:
    // What level upgrades cost.
    const CurrencyConfig* CurrencyUpgrade = nullptr;
    // Outside the first location, this business's level limits hero levels. It stands in every location.
    const cr::BusinessConfig* HomeConfig = nullptr;
    int MaxLevel = 0;
    int MinLevel = 0;
    int MaxStars = 0;
    // Levels unlocked by each star part.
    int LevelForPartStar = 5;
    // Hero levels allowed per level of the home business.
    int LevelForHomeLevel = 5;
    // Star parts per star.
    int PartsStar = 0;
};

// One hero, a row of the sheet "Heroes". Its name, icons and figure are in Parts (Name, MainIcon, Model).
class HeroItemConfig : public InventoryItemConfigOf<HeroItem> {
    REFLECTED(HeroItemConfig, InventoryItemConfigOf<HeroItem>)

public:
    // Shared by every hero config.
    DefaultHeroItemConfig* DefaultConfig = nullptr;
    // The hero's speciality, matched against a mission's type.
    const ScoutingMissionType* HeroType = nullptr;
    LocalizedString HeroName;
    // An index into the hero grade order.
    int Grade = 0;
    int TokensToOpen = 0;
    // The token price of one star part, by the whole stars already held; one entry per star.
    std::vector<int> PricePart;
    // Power by level, from a base.
    std::shared_ptr<IProgression> LevelPowerProgressionByLevel;
    // The base power by star parts.
    std::shared_ptr<IProgression> LevelPowerProgressionByPartsStar;
    // The price of the next level, by level.
    std::shared_ptr<IProgression> LevelPriceProgression;
    // The income factor at the business where the hero works, by shown level.
    std::shared_ptr<IProgression> FactorIncomeProgression;

    // Builds the three curves and copies the shared numbers into DefaultConfig.
    void CompleteLoad() override;

private:
    std::string _levelPowerProgressionByLevelType;
    double _levelPowerProgressionByLevelValue = 0;
    std::string _levelPowerProgressionByPartsStarType;
    double _valueProgressionBaseValue = 0;
    double _levelPowerProgressionByPartsStarValue = 0;
    std::string _levelPriceProgressionType;
    double _levelPriceProgressionBase = 0;
    double _levelPriceProgressionValue = 0;
    int _minLevel = 0;
    int _maxStars = 0;
    int _levelForPartStar = 5;
    int _levelForHomeLevel = 5;
    int _partsStar = 0;
};

// An owned hero: its level (from 0; shown one higher) and its star parts, saved with the inventory.
class HeroItem : public InventoryItemOf<HeroItemConfig> {
    REFLECTED(HeroItem, InventoryItemOf<HeroItemConfig>)

public:
    // The value as it was and as it is.
    DisposableAction<int, int> LevelChangedAction;
    DisposableAction<int, int> StarPartsChangedAction;

    // The player has seen the hero since it was unlocked.
    bool FirstOpen = false;

    int Level() const { return _level; }
    void SetLevel(int level);
    int StarPartsCount() const { return _starPartsCount; }
    void SetStarPartsCount(int count);

    // Whole stars; none when a star has no parts.
    int CountStars() const;
    // The level that the star parts allow.
    int CurrentMaxLevel() const;
    double Power() const;
    // The power with one more star part.
    double NextPower() const;
    // Tokens for the next star part; 0 past the end of PricePart.
    int PriceStarPart() const;
    // A level up to the config's highest, and no more star parts than its stars hold.
    bool KeepWithinLimits() override;
    // How much the hero multiplies the income of its business.
    double FactorIncome() const;

    // The power of a hero of this config with this level and star parts.
    static double PowerOf(const HeroItemConfig& config, int level, int starParts);

private:
    int _level = 0;
    int _starPartsCount = 0;
};

// The heroes of one location; the first one's DefaultConfig is the one in use.
class HeroesCollection : public Asset {
    REFLECTED(HeroesCollection, Asset)

public:
    std::vector<const HeroItemConfig*> Configs;
};

// What the hero tutorial needs; the heroes manager takes no decision on it.
class HeroesManagerConfig : public Asset {
    REFLECTED(HeroesManagerConfig, Asset)

public:
    const TutorialConfig* HeroTutorial = nullptr;
    std::shared_ptr<ICondition> ConditionTutorialActive;
};

}  // namespace cr
