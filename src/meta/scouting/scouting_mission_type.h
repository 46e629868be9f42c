#pragma once

#include <string>

#include "app/configs/config_base.h"
#include "app/configs/localized_text.h"
#include "app/sheets/table_record_converter.h"

namespace cr {

class Sprite;

// What a scouting mission is about. It is also a hero's specialisation and the kind of mission a booster serves.
class ScoutingMissionType : public ConfigBase {
    REFLECTED(ScoutingMissionType, ConfigBase)

public:
    const Sprite* Icon = nullptr;
    const Sprite* IconBack = nullptr;
    const Sprite* Background = nullptr;
    // The type's name on a mission.
    LocalizedText MissionTypeTitle;
    // The same type as a hero's speciality.
    LocalizedText HeroSpecializationTitle;
};

// How hard a scouting mission is.
class ScoutingMissionDifficulty : public ConfigBase {
    REFLECTED(ScoutingMissionDifficulty, ConfigBase)

public:
    LocalizedText Name;
    const Sprite* FrontColorSprite = nullptr;
    const Sprite* BackTypeIcon = nullptr;
    const Sprite* ActiveBackTypeIcon = nullptr;
};

// The mission results that an effect applies to; Null applies to every result.
enum class ScoutingMissionResultCondition { Null = 0, Win = 1, Lose = 2 };

// A mission type from the cell "MissionType", which holds the type's asset name; none when no type has it.
class ScoutingMissionTypeConverter : public TableRecordConverter<const ScoutingMissionType*> {
    REFLECTED(ScoutingMissionTypeConverter, TableRecordConverter<const ScoutingMissionType*>)

public:
    const ScoutingMissionType* ConvertGeneric() override;

private:
    std::string _missionType;
};

// A difficulty from the cell "MissionDifficulty", which holds its Guid; none when no difficulty has it.
class ScoutingMissionDifficultyConverter : public TableRecordConverter<const ScoutingMissionDifficulty*> {
    REFLECTED(ScoutingMissionDifficultyConverter, TableRecordConverter<const ScoutingMissionDifficulty*>)

public:
    const ScoutingMissionDifficulty* ConvertGeneric() override;

private:
    std::string _id;
};

}  // namespace cr
