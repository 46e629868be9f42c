#pragma once

#include <map>
#include <memory>

#include "app/configs/config_base.h"
#include "meta/grades/i_extension.h"

namespace cr {

class ExtensionCollection;

// A coefficient for each grade number.
class CoefByGradeConfig : public ConfigBase {
    REFLECTED(CoefByGradeConfig, ConfigBase)

public:
    std::map<int, float> Coefs;
};

// A level cap for each grade number.
class MaxLevelByGradeConfig : public ConfigBase {
    REFLECTED(MaxLevelByGradeConfig, ConfigBase)

public:
    std::map<int, int> MaxLevel;
};

// Effect classes keyed by grade that an authored collection may hold; nothing in the game reads them, and they
// describe themselves with the default: no text, no icon.

// A set of effects for each grade number.
class GradeExtension : public Object, public IExtension {
    REFLECTED(GradeExtension, Object)

public:
    std::map<int, std::shared_ptr<ExtensionCollection>> Extensions;
};

class CoefByGradeExtension : public Object, public IExtension {
    REFLECTED(CoefByGradeExtension, Object)

public:
    const cr::CoefByGradeConfig* CoefByGradeConfig = nullptr;

    // 0 for a grade that the config leaves out.
    float GetCoef(int gradeLevel) const;
};

class MaxLevelByGradeExtension : public Object, public IExtension {
    REFLECTED(MaxLevelByGradeExtension, Object)

public:
    const cr::MaxLevelByGradeConfig* MaxLevelByGradeConfig = nullptr;

    // 0 for a grade that the config leaves out.
    int MaxLevel(int gradeLevel) const;
};

}  // namespace cr
