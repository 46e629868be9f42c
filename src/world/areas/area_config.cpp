/*
 * Turns the loaded columns of an area into the rewards that the game pays per capture stage. Each
 * line first merges its currency columns and its reward cells into one list, then the area copies
 * those lists, in line order, into RewardsByCaptureProgress, whose length is also the number of
 * stages. The converter at the end finds an area by name for other sheets.
 */
#include "world/areas/area_config.h"

#include "economy/business/config/business_config.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/location/location_config.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/localization/localized_string.h"
#include "meta/rewards/reward_converter.h"
#include "world/characters/character.h"
#include "world/characters/character_config.h"

namespace cr {

DESCRIBE(AreaDataOnLine) {
    FIELD(Rewards);
    FIELD(_rewardCells).Column("").Converter<RewardConverter>();
    FIELD(_currencyTypes).Column("RewardCurrencyType");
    FIELD(_currencyValues).Column("RewardCurrencyValue");
}

void AreaDataOnLine::CompleteLoad() {
    // Type and value are paired by index below, so columns that don't match leave Rewards as it
    // was.
    if (!HasParallelColumns(*this, "RewardCurrencyType", _currencyTypes.size(), "RewardCurrencyValue",
                            _currencyValues.size())) {
        return;
    }
    // Cleared first, so that loading again doesn't pay twice. Two currency types and one reward
    // cell give three rewards, the currencies first.
    Rewards.clear();
    for (size_t i = 0; i < _currencyTypes.size(); ++i) {
        Rewards.push_back(
            std::make_shared<CurrencyAmount>(FindConfigById<CurrencyConfig>(_currencyTypes[i]), _currencyValues[i]));
    }
    // Items and boxes, such as the car that the first block taken pays, are named as rewards of the reward table.
    Rewards.insert(Rewards.end(), _rewardCells.begin(), _rewardCells.end());
}

DESCRIBE(AreaConfig) {
    FIELD(Id);
    FIELD(LocationConfig).Required();
    FIELD(BusinessConfig);
    FIELD(Name);
    FIELD(LocalizeNameKey);
    FIELD(Description);
    FIELD(Icon);
    FIELD(IconHero);
    FIELD(SqrRaduis);
    FIELD(StartStatus);
    FIELD(CharactersGroup).Required();
    FIELD(GuardsCount);
    FIELD(PossibleGuards);
    FIELD(Color);
    FIELD(IconViewAreaColor);
    FIELD(BackIconViewArea);
    FIELD(DamageParameterTypeConfig);
    FIELD(CanLose).Column("CanLose");
    FIELD(EnemyPercentUpPower).Column("EnemyPercentUpPower");
    FIELD(EnemyMaxCountUp).Column("EnemyMaxCountUp");
    FIELD(PowersByLevel).Column("EnemyPowerForLevel");
    FIELD(_dataOnLines).Column("").Delimiter("Levels");
}

std::string AreaConfig::GetLocalizedName() const {
    return Translate("Areas_Business/" + LocalizeNameKey);
}

// Description is a whole translation key, while LocalizeNameKey gets its prefix in
// GetLocalizedName.
std::string AreaConfig::GetLocalizeDescription() const {
    return Translate(Description);
}

// The lists are copied here, so a line must have finished its own CompleteLoad before; later
// changes to it don't reach the area.
void AreaConfig::CompleteLoad() {
    Base::CompleteLoad();
    RewardsByCaptureProgress.clear();
    for (const auto& line : _dataOnLines) {
        // An empty line still makes a stage, one that pays nothing: three lines with the second
        // null give a WinCountToCapture of 3.
        RewardsByCaptureProgress.push_back({line ? line->Rewards : std::vector<std::shared_ptr<IReward>>{}});
    }
}

DESCRIBE(AreaConfigConverter) {
    FIELD(_areaType).Column("AreaType");
}

const AreaConfig* AreaConfigConverter::ConvertGeneric() {
    for (const auto& asset : GameContent().Assets()) {
        // An empty `_areaType` matches nothing, not even an area without a Name; of areas that
        // share a Name the first asset wins.
        if (const auto* area = asset->As<AreaConfig>(); area && !_areaType.empty() && area->Name == _areaType) {
            return area;
        }
    }
    return nullptr;
}

}  // namespace cr
