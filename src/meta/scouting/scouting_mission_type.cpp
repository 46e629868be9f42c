/*
 * Describes the mission types and difficulties and turns sheet cells into pointers to them. Both
 * converters search the loaded content and give null when nothing matches, so a misspelt cell
 * yields no type or difficulty rather than an error here.
 */
#include "meta/scouting/scouting_mission_type.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"

namespace cr {

DESCRIBE(ScoutingMissionType) {
    FIELD(Icon);
    FIELD(IconBack);
    FIELD(Background);
    FIELD(MissionTypeTitle);
    FIELD(HeroSpecializationTitle);
}

DESCRIBE(ScoutingMissionDifficulty) {
    FIELD(Name);
    FIELD(FrontColorSprite);
    FIELD(BackTypeIcon);
    FIELD(ActiveBackTypeIcon);
}

DESCRIBE(ScoutingMissionTypeConverter) {
    FIELD(_missionType).Column("MissionType");
}

const ScoutingMissionType* ScoutingMissionTypeConverter::ConvertGeneric() {
    for (const ScoutingMissionType* type : GameContent().All<ScoutingMissionType>()) {
        // Renaming the asset therefore breaks the sheet rows that name it.
        if (type->AssetName() == _missionType) {
            return type;
        }
    }
    return nullptr;
}

DESCRIBE(ScoutingMissionDifficultyConverter) {
    FIELD(_id).Column("MissionDifficulty");
}

const ScoutingMissionDifficulty* ScoutingMissionDifficultyConverter::ConvertGeneric() {
    for (const ScoutingMissionDifficulty* difficulty : GameContent().All<ScoutingMissionDifficulty>()) {
        // The empty check keeps a blank cell from matching a difficulty that has no Guid.
        if (!_id.empty() && difficulty->Guid.Value == _id) {
            return difficulty;
        }
    }
    return nullptr;
}

}  // namespace cr
