/*
 * Ties the car sheet to car configs and keeps an owned car's level and grade inside what its
 * config allows. The config holds a level cap and a set of effects per grade, and Validate holds
 * both lists to one length, so a single grade indexes either. SetLevel and SetGrade store the
 * value before they tell listeners; KeepWithinLimits writes the fields directly and tells of a
 * change only by its result.
 */
#include "meta/cars/transport_item.h"

#include <algorithm>

#include "app/sheets/converters/progression_converter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/currency_converter.h"
#include "engine/canvas/graphics/sprite.h"
#include "meta/grades/extension_converter.h"

namespace cr {

DESCRIBE(TransportItemConfig) {
    FIELD(Number).Column("Number");
    FIELD(Capacity).Column("Capacity");
    FIELD(MaxAddScoutingWinChance).Column("MaxAddScoutingWinChance");
    FIELD(StartGrade).Column("StartGrade");
    FIELD(MaxLevelByGrade).Column("MaxLevel");
    FIELD(UpgradeCurrency).Column("Upgrade").Converter<CurrencyConverter>();
    FIELD(UpgradeCost).Column("UpgradeCost").Converter<ProgressionConverter>();
    FIELD(EffectsByGrade).Column("").Delimiter("GradeNumber").Converter<ExtensionCollectionConverter>();
    FIELD(IconWithShadow);
}

void TransportItemConfig::Validate() const {
    Require(!MaxLevelByGrade.empty() && MaxLevelByGrade.size() == EffectsByGrade.size(),
            "A car needs one level cap and one set of effects for each grade");
    Require(StartGrade >= 0 && StartGrade < static_cast<int>(MaxLevelByGrade.size()),
            "A car's StartGrade must be one of its grades");
}

DESCRIBE(TransportItem) {
    FIELD(_level).Named("Level").FormerlyNamed("level").Required();
    FIELD(_grade).Named("Grade").FormerlyNamed("grade");
}

void TransportItem::SetLevel(int level) {
    _level = level;
    LevelChangedAction.Invoke(level);
}

void TransportItem::SetGrade(int grade) {
    _grade = grade;
    GradeChangedAction.Invoke(grade);
}

void TransportItem::Initialize() {
    SetGrade(Config()->StartGrade);
}

bool TransportItem::KeepWithinLimits() {
    const auto& caps = Config()->MaxLevelByGrade;
    // The grade is settled first because it picks the level cap. The caps must not be empty, or
    // clamp would get an upper bound of -1.
    const int grade = std::clamp(_grade, 0, static_cast<int>(caps.size()) - 1);
    // A cap of 10 allows levels 0 to 9, so a level of 12 becomes 9. The max keeps the upper bound
    // at 0 for a cap of 0.
    const int level = std::clamp(_level, 0, std::max(caps[grade] - 1, 0));
    const bool changed = grade != _grade || level != _level;
    _grade = grade;
    _level = level;
    // The base call stands first in the test so that it runs even when this class has already
    // changed something.
    return InventoryItemOf::KeepWithinLimits() || changed;
}

const ExtensionCollection* TransportItem::CurrentEffects() const {
    const auto& effects = Config()->EffectsByGrade;
    return _grade >= 0 && _grade < static_cast<int>(effects.size()) ? effects[_grade].get() : nullptr;
}

bool TransportItem::IsAtLevelCap() const {
    const auto& caps = Config()->MaxLevelByGrade;
    // A grade outside the list counts as capped, which also keeps the index in range.
    return _grade < 0 || _grade >= static_cast<int>(caps.size()) || _level >= caps[_grade] - 1;
}

DESCRIBE(TransportCollection) {
    FIELD(Configs);
    FIELD(isAutoValid);
}

}  // namespace cr
