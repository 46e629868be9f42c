#pragma once

#include <string>
#include <vector>

#include "app/configs/config_base.h"
#include "app/configs/localized_text.h"
#include "engine/core/math.h"

namespace cr {

class Sprite;

// One quality step of heroes or cars: its name, colour and card images.
class GradeTypeConfig : public ConfigBase {
    REFLECTED(GradeTypeConfig, ConfigBase)

public:
    LocalizedText Name;
    Color TextColor = Color::White();
    // The grade's name as the windows show it.
    std::string KeyLocalize;
    const Sprite* HeroBack = nullptr;
    const Sprite* HeroGradient = nullptr;
    const Sprite* TokenBack = nullptr;
};

// The grades in order; a grade number is an index into it.
class BaseOrderGradesTypeConfig : public ConfigBase {
    REFLECTED(BaseOrderGradesTypeConfig, ConfigBase)

public:
    std::vector<const GradeTypeConfig*> GradeTypeConfigs;

    int Count() const { return static_cast<int>(GradeTypeConfigs.size()); }
    // Throws past the end.
    const GradeTypeConfig* operator[](int grade) const { return GradeTypeConfigs.at(grade); }
    // Null past either end.
    const GradeTypeConfig* TryGet(int grade) const;
};

// Hero grades, by HeroItemConfig::Grade.
class HeroOrderGradesTypeConfig : public BaseOrderGradesTypeConfig {
    REFLECTED(HeroOrderGradesTypeConfig, BaseOrderGradesTypeConfig)
};

// Car grades, by a car's grade; the last is the top one.
class TransportOrderGradesTypeConfig : public BaseOrderGradesTypeConfig {
    REFLECTED(TransportOrderGradesTypeConfig, BaseOrderGradesTypeConfig)
};

}  // namespace cr
