#pragma once

#include <memory>

#include "engine/content/asset.h"

namespace cr {

class AchievementsMainQuestsConfig;
class AchievementsSideQuestsConfig;
class DailyQuestsConfig;
class ICondition;
class LocationConfig;
class QuestsCollection;

// The registry's settings for one location.
class GeneralQuestsConfig : public Asset {
    REFLECTED(GeneralQuestsConfig, Asset)

public:
    // Until it holds, reached goals are counted and reported but make no sound. None holds at once.
    std::shared_ptr<ICondition> ActivationCondition;
};

// The location's main storyline.
class MainQuestsConfig : public Asset {
    REFLECTED(MainQuestsConfig, Asset)

public:
    // In order of preference.
    const cr::QuestsCollection* QuestsCollection = nullptr;
    // The most main quests running at once; those reached but not claimed count.
    int MaxConcurrentQuestCount = 1;

    void Validate() const override;
};

// The location's milestones, in the order they are completed. All share the category of the first.
class MasterMainQuestsConfig : public Asset {
    REFLECTED(MasterMainQuestsConfig, Asset)

public:
    const cr::QuestsCollection* QuestsCollection = nullptr;

    void Validate() const override;
};

// The quest configs of one location, which each category manager reads when it starts there.
class AllQuestsConfig : public Asset {
    REFLECTED(AllQuestsConfig, Asset)

public:
    const LocationConfig* Location = nullptr;
    const cr::MainQuestsConfig* MainQuestsConfig = nullptr;
    const cr::GeneralQuestsConfig* GeneralQuestsConfig = nullptr;
    const cr::MasterMainQuestsConfig* MasterMainQuestsConfig = nullptr;
    // Null where the location has none.
    const cr::DailyQuestsConfig* DailyQuestsConfig = nullptr;
    const cr::AchievementsMainQuestsConfig* AchievementsMainQuestsConfig = nullptr;
    const cr::AchievementsSideQuestsConfig* AchievementsSideQuestsConfig = nullptr;

    // The one of the location; null for a location without quests.
    static const AllQuestsConfig* Of(const LocationConfig& location);

    void Validate() const override;
};

}  // namespace cr
