#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/progressions/i_progression.h"
#include "app/sheets/table_record_converter.h"
#include "meta/grades/extension_collection.h"
#include "meta/scouting/scouting_mission_type.h"

namespace cr {

class CurrencyConfig;
class IReward;

// One effect from a run of rows: "Extension" names the kind, one progression per row, and the columns the kind
// needs. A kind name that is none of the ten gives no effect.
class ExtensionConverter : public TableRecordConverter<std::shared_ptr<IExtension>> {
    REFLECTED(ExtensionConverter, TableRecordConverter<std::shared_ptr<IExtension>>)

public:
    std::shared_ptr<IExtension> ConvertGeneric() override;

private:
    std::string _extensionType;
    std::vector<std::shared_ptr<IProgression>> _progressions;
    const ScoutingMissionDifficulty* _missionDifficulty = nullptr;
    const ScoutingMissionType* _missionType = nullptr;
    ScoutingMissionResultCondition _missionResult = ScoutingMissionResultCondition::Null;
    std::shared_ptr<IReward> _reward;
    const CurrencyConfig* _currencyType = nullptr;
    int _transportCapacityIncrement = 0;
};

// A set of effects: the rows are cut into runs at every filled "ExtensionNumber" cell, one effect per run.
class ExtensionCollectionConverter : public TableRecordConverter<std::shared_ptr<ExtensionCollection>> {
    REFLECTED(ExtensionCollectionConverter, TableRecordConverter<std::shared_ptr<ExtensionCollection>>)

public:
    std::shared_ptr<ExtensionCollection> ConvertGeneric() override;

private:
    std::vector<std::shared_ptr<IExtension>> _extensions;
};

}  // namespace cr
