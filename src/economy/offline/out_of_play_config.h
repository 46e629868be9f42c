#pragma once

#include <memory>

#include "engine/content/asset.h"

namespace cr {

class CurrencyConfig;
class ICondition;

// The settings of the income earned while the game is away. Its two currencies are also the game's main soft
// currency and its bullets, for whoever needs to name them.
class OutOfPlayConfig : public Asset {
    REFLECTED(OutOfPlayConfig, Asset)

public:
    const CurrencyConfig* BucksCurrency = nullptr;
    const CurrencyConfig* BulletsCurrency = nullptr;
    // In seconds: the shortest absence that counts, and the longest that is paid.
    int MinTime = 0;
    int MaxTime = 0;
    // What a watched ad multiplies both amounts by.
    float AdFactor = 1;
    // Whether the income is offered at all; its holder injects it.
    std::shared_ptr<ICondition> Condition;
};

}  // namespace cr
