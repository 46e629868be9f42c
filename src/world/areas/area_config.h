#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/online_config_base.h"
#include "app/sheets/table_record_converter.h"
#include "world/areas/area_status.h"

namespace cr {

class BusinessConfig;
class Character;
class CharactersGroup;
class IReward;
class LocationConfig;
class ParameterTypeConfig;
class Sprite;

// The rewards of one capture stage, as the sheet gives them: a currency and an amount per row.
class AreaDataOnLine : public Object, public ITableRecord {
    REFLECTED(AreaDataOnLine, Object)

public:
    std::vector<std::shared_ptr<IReward>> Rewards;

    void CompleteLoad() override;

private:
    std::vector<std::shared_ptr<IReward>> _rewardCells;
    std::vector<std::string> _currencyTypes;
    std::vector<double> _currencyValues;
};

// What one capture stage pays.
struct AreaCaptureRewards {
    std::vector<std::shared_ptr<IReward>> Rewards;

    auto begin() const { return Rewards.begin(); }
    auto end() const { return Rewards.end(); }
};

// One district of a location, held by a rival gang: its names and art, the enemy per capture stage, how the enemy
// takes stages back while the player is away, and what each stage pays. The numbers come from sheets/Areas.csv.
class AreaConfig : public OnlineConfigBase {
    REFLECTED(AreaConfig, OnlineConfigBase)

public:
    // Part of the area's save keys.
    int Id = 0;
    const cr::LocationConfig* LocationConfig = nullptr;
    const cr::BusinessConfig* BusinessConfig = nullptr;
    // Named in analytics, and by other sheets that refer to the area.
    std::string Name;
    std::string LocalizeNameKey;
    std::string Description;
    const Sprite* Icon = nullptr;
    const Sprite* IconHero = nullptr;
    // The square of the radius within which raiders gather around a battle ground.
    float SqrRaduis = 16;
    AreaStatus StartStatus = AreaStatus::Normal;
    // The gang that holds it.
    const cr::CharactersGroup* CharactersGroup = nullptr;
    int GuardsCount = 0;
    std::vector<Handle<Character>> PossibleGuards;
    cr::Color Color;
    cr::Color IconViewAreaColor;
    const Sprite* BackIconViewArea = nullptr;
    // Summed over the businesses, the player's damage per fighter.
    const ParameterTypeConfig* DamageParameterTypeConfig = nullptr;

    bool CanLose = false;
    double EnemyPercentUpPower = 1;
    int EnemyMaxCountUp = 0;
    std::vector<int> PowersByLevel;

    std::vector<AreaCaptureRewards> RewardsByCaptureProgress;

    // The number of capture stages.
    int WinCountToCapture() const { return static_cast<int>(RewardsByCaptureProgress.size()); }

    std::string GetLocalizedName() const;
    std::string GetLocalizeDescription() const;

    void CompleteLoad() override;

private:
    std::vector<std::shared_ptr<AreaDataOnLine>> _dataOnLines;
};

// Lets another sheet name an area by its Name, in the column "AreaType".
class AreaConfigConverter : public TableRecordConverter<const AreaConfig*> {
    REFLECTED(AreaConfigConverter, TableRecordConverter<const AreaConfig*>)

public:
    const AreaConfig* ConvertGeneric() override;

private:
    std::string _areaType;
};

}  // namespace cr
