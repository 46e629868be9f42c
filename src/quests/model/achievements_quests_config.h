#pragma once

#include "engine/content/asset.h"

namespace cr {

class QuestsCollection;

// The location's two lists of long-term quests, all running at once.
class AchievementsMainQuestsConfig : public Asset {
    REFLECTED(AchievementsMainQuestsConfig, Asset)

public:
    const cr::QuestsCollection* QuestsCollection = nullptr;
};

class AchievementsSideQuestsConfig : public Asset {
    REFLECTED(AchievementsSideQuestsConfig, Asset)

public:
    const cr::QuestsCollection* QuestsCollection = nullptr;
};

}  // namespace cr
