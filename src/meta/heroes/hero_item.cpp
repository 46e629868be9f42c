/*
 * Turns hero rows into progression curves and shared limits, and computes an owned hero's stars,
 * power, prices and income factor from its two saved numbers, the level and the star parts.
 * CompleteLoad must run before the curves or the shared limits are used, because it builds the
 * former and fills the latter. The setters store whatever they are given and announce it; checking
 * limits and payment is left to the caller, and KeepWithinLimits pulls the stored numbers back
 * into range.
 */
#include "meta/heroes/hero_item.h"

#include <algorithm>
#include <cmath>

#include "app/progressions/progressions.h"
#include "app/sheets/converters/localized_string_converter.h"
#include "economy/business/config/business_config.h"
#include "economy/wallet/currency_config.h"
#include "meta/scouting/scouting_mission_type.h"
#include "quests/conditions/i_condition.h"
#include "scripting/tutorial/tutorial_config.h"

namespace cr {

DESCRIBE(DefaultHeroItemConfig) {
    FIELD(CurrencyUpgrade).Required();
    FIELD(HomeConfig).Required();
    // CompleteLoad of a hero row overwrites these numbers, so values given here last until a row
    // that points to this config loads.
    FIELD(MaxLevel);
    FIELD(MinLevel);
    FIELD(MaxStars);
    FIELD(LevelForPartStar);
    FIELD(LevelForHomeLevel);
    FIELD(PartsStar);
}

DESCRIBE(HeroItemConfig) {
    FIELD(DefaultConfig).Required();
    FIELD(HeroType).Column("").Converter<ScoutingMissionTypeConverter>();
    FIELD(HeroName).Column("").Converter<LocalizedStringConverter>();
    FIELD(Grade).Column("Grade");
    FIELD(TokensToOpen).Column("TokensToOpen");
    FIELD(PricePart).Column("PricePart");
    FIELD(FactorIncomeProgression);
    FIELD(_levelPowerProgressionByLevelType).Column("LevelPowerProgressionByLevelType");
    FIELD(_levelPowerProgressionByLevelValue).Column("LevelPowerProgressionByLevelValue");
    FIELD(_levelPowerProgressionByPartsStarType).Column("LevelPowerProgressionByPartsStarType");
    FIELD(_valueProgressionBaseValue).Column("LevelPowerProgressionBase");
    FIELD(_levelPowerProgressionByPartsStarValue).Column("LevelPowerProgressionByPartsStarValue");
    FIELD(_levelPriceProgressionType).Column("LevelPriceProgressionType");
    FIELD(_levelPriceProgressionBase).Column("LevelPriceProgressionBase");
    FIELD(_levelPriceProgressionValue).Column("LevelPriceProgressionValue");
    FIELD(_minLevel).Column("MinLevel");
    FIELD(_maxStars).Column("MaxStars");
    FIELD(_levelForPartStar).Column("PartsStar");
    FIELD(_levelForHomeLevel).Column("LevelForHomeLevel");
    FIELD(_partsStar).Column("PartsStar");
}

void HeroItemConfig::CompleteLoad() {
    // The base of 1 is a placeholder: PowerOf passes the real base, taken from the star-parts
    // curve, with each call.
    LevelPowerProgressionByLevel =
        ProgressionFactory::CreateProgression(_levelPowerProgressionByLevelType, 1, _levelPowerProgressionByLevelValue);
    LevelPowerProgressionByPartsStar = ProgressionFactory::CreateProgression(
        _levelPowerProgressionByPartsStarType, _valueProgressionBaseValue, _levelPowerProgressionByPartsStarValue);
    LevelPriceProgression = ProgressionFactory::CreateProgression(
        _levelPriceProgressionType, _levelPriceProgressionBase, _levelPriceProgressionValue);
    if (DefaultConfig) {
        DefaultConfig->MinLevel = _minLevel;
        DefaultConfig->MaxStars = _maxStars;
        DefaultConfig->LevelForPartStar = _levelForPartStar;
        DefaultConfig->LevelForHomeLevel = _levelForHomeLevel;
        DefaultConfig->PartsStar = _partsStar;
        // The level reached with every star part held. With a minimum of 10, 5 stars, 5 parts per
        // star and 5 levels per part it is 10 + 5 * 5 * 5 = 135.
        DefaultConfig->MaxLevel = _minLevel + _maxStars * _levelForPartStar * _partsStar;
    }
}

DESCRIBE(HeroItem) {
    FIELD(FirstOpen);
    FIELD(_level).Named("_level").FormerlyNamed("level").Required();
    FIELD(_starPartsCount).Named("_starPartsCount").FormerlyNamed("starPartsCount");
}

// The field changes before the action is raised, so a listener that reads Level() gets the new
// value. Setting the same level again still raises it.
void HeroItem::SetLevel(int level) {
    const int previous = _level;
    _level = level;
    LevelChangedAction.Invoke(previous, level);
}

void HeroItem::SetStarPartsCount(int count) {
    const int previous = _starPartsCount;
    _starPartsCount = count;
    StarPartsChangedAction.Invoke(previous, count);
}

int HeroItem::CountStars() const {
    const int partsStar = Config()->DefaultConfig->PartsStar;
    // Integer division drops an unfinished star: 7 parts at 5 per star make 1 star.
    return partsStar > 0 ? _starPartsCount / partsStar : 0;
}

int HeroItem::CurrentMaxLevel() const {
    const DefaultHeroItemConfig& settings = *Config()->DefaultConfig;
    // A count of levels, not a stored level: a minimum of 10 with 3 parts at 5 levels each gives
    // 25, whose highest stored level is 24.
    return settings.MinLevel + _starPartsCount * settings.LevelForPartStar;
}

double HeroItem::PowerOf(const HeroItemConfig& config, int level, int starParts) {
    // A hero without a star-parts curve starts from no base.
    const double base = config.LevelPowerProgressionByPartsStar
                            ? std::trunc(config.LevelPowerProgressionByPartsStar->GetValue(starParts))
                            : 0;
    return config.LevelPowerProgressionByLevel ? config.LevelPowerProgressionByLevel->GetValue(base, level) : base;
}

double HeroItem::Power() const {
    return PowerOf(*Config(), _level, _starPartsCount);
}

double HeroItem::NextPower() const {
    // Does not check the star limit: at full stars it reads the curve one part further on.
    return PowerOf(*Config(), _level, _starPartsCount + 1);
}

int HeroItem::PriceStarPart() const {
    const auto& prices = Config()->PricePart;
    const int stars = CountStars();
    // With prices 10, 20, 30 and 5 parts per star, 7 parts are 1 star and the next part costs 20.
    // At 15 parts the 0 means that no price exists, not that the part is free.
    return stars < static_cast<int>(prices.size()) ? prices[stars] : 0;
}

bool HeroItem::KeepWithinLimits() {
    if (!Config()->DefaultConfig) {
        return InventoryItemOf::KeepWithinLimits();
    }
    const DefaultHeroItemConfig& settings = *Config()->DefaultConfig;
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    const int level = std::clamp(_level, 0, std::max(settings.MaxLevel, 0));
    const int starParts = std::clamp(_starPartsCount, 0, std::max(settings.MaxStars * settings.PartsStar, 0));
    const bool changed = level != _level || starParts != _starPartsCount;
    // Written directly rather than through the setters, so a correction raises no change action.
    _level = level;
    _starPartsCount = starParts;
    // The base call stands first because || would skip it whenever changed is already true.
    return InventoryItemOf::KeepWithinLimits() || changed;
}

double HeroItem::FactorIncome() const {
    // Curves count from the shown level, so a new hero at stored level 0 reads the value for 1.
    // Without a curve the factor 1 leaves the income as it is.
    return Config()->FactorIncomeProgression ? Config()->FactorIncomeProgression->GetValue(_level + 1) : 1;
}

DESCRIBE(HeroesCollection) {
    FIELD(Configs);
}

DESCRIBE(HeroesManagerConfig) {
    FIELD(HeroTutorial);
    FIELD(ConditionTutorialActive);
}

}  // namespace cr
