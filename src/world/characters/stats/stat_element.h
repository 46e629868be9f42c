#pragma once

#include <string>

#include "engine/content/asset.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "world/characters/stats/stat.h"

namespace cr {

class Sprite;

// A kind of stat, such as health or attack range. The asset itself is its identity.
class StatConfig : public Asset {
    REFLECTED(StatConfig, Asset)

public:
    std::string StatName;
    const Sprite* Icon = nullptr;
};

// One stat of one character.
class StatElement : public LifetimeBehaviour {
    REFLECTED(StatElement, LifetimeBehaviour)

public:
    cr::Stat Stat;
    const StatConfig* Config = nullptr;
};

}  // namespace cr
