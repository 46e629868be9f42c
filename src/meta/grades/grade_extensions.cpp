/*
 * Looks up numbers by grade. Both getters hand the map of their config, or null when no config is
 * set, to ValueOfGrade, which does the search.
 */
#include "meta/grades/grade_extensions.h"

#include "meta/grades/extension_collection.h"

namespace cr {

namespace {

// Only an exact grade matches, with no fallback to a lower one: with entries for 1 and 3, grade 2
// gives 0. Callers cannot tell a stored 0 from a missing entry.
template <class Value>
Value ValueOfGrade(const std::map<int, Value>* byGrade, int grade) {
    if (!byGrade) {
        return 0;
    }
    const auto found = byGrade->find(grade);
    return found == byGrade->end() ? 0 : found->second;
}

}  // namespace

DESCRIBE(CoefByGradeConfig) {
    FIELD(Coefs);
}

DESCRIBE(MaxLevelByGradeConfig) {
    FIELD(MaxLevel);
}

DESCRIBE(GradeExtension) {
    FIELD(Extensions);
}

DESCRIBE(CoefByGradeExtension) {
    FIELD(CoefByGradeConfig).Required();
}

float CoefByGradeExtension::GetCoef(int gradeLevel) const {
    return ValueOfGrade(CoefByGradeConfig ? &CoefByGradeConfig->Coefs : nullptr, gradeLevel);
}

DESCRIBE(MaxLevelByGradeExtension) {
    FIELD(MaxLevelByGradeConfig).Required();
}

int MaxLevelByGradeExtension::MaxLevel(int gradeLevel) const {
    return ValueOfGrade(MaxLevelByGradeConfig ? &MaxLevelByGradeConfig->MaxLevel : nullptr, gradeLevel);
}

}  // namespace cr
