/*
 * Describes the grade configs and gives a bounds-checked lookup by grade number.
 */
#include "meta/grades/grade_type_config.h"

#include "engine/canvas/graphics/sprite.h"

namespace cr {

DESCRIBE(GradeTypeConfig) {
    FIELD(Name);
    FIELD(TextColor);
    FIELD(KeyLocalize);
    FIELD(HeroBack);
    FIELD(HeroGradient);
    FIELD(TokenBack);
}

DESCRIBE(BaseOrderGradesTypeConfig) {
    FIELD(GradeTypeConfigs);
}

DESCRIBE(HeroOrderGradesTypeConfig) {}
DESCRIBE(TransportOrderGradesTypeConfig) {}

const GradeTypeConfig* BaseOrderGradesTypeConfig::TryGet(int grade) const {
    // The range is tested before indexing: with four grades, 3 is the last valid number, while -1
    // and 4 give null.
    return grade >= 0 && grade < Count() ? GradeTypeConfigs[grade] : nullptr;
}

}  // namespace cr
