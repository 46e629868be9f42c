/*
 * Declares a quest that compares a stored count of painted walls with a configured target. The
 * config supplies the target, the data keeps the counter and the id used in choosing a wall, and
 * the quest holds the live filters and the hint, which OnActivate and its listeners set up again
 * for each run.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "quests/kinds/counting_quest.h"
#include "quests/model/quest.h"
#include "quests/model/quest_config.h"
#include "quests/model/quest_persistent_data.h"

namespace cr {

class GameUnit;
class PaintOverEnemyGraffitiData;
class PaintOverEnemyGraffitiQuest;
// Held through shared_ptr alone here, so a declaration is enough; the source file that builds the
// filters includes the definition.
template <class T>
class UnitFilter;

// Paint over a number of rival graffiti. The graffiti event makes it.
class PaintOverEnemyGraffitiConfig : public TargetCountConfig<PaintOverEnemyGraffitiQuest, PaintOverEnemyGraffitiData,
                                                              &QuestOnlineData::PaintOverEnemyGraffitiCount> {
    REFLECTED(PaintOverEnemyGraffitiConfig, TargetCountConfig<PaintOverEnemyGraffitiQuest, PaintOverEnemyGraffitiData,
                                                              &QuestOnlineData::PaintOverEnemyGraffitiCount>)

public:
    PaintOverEnemyGraffitiConfig() { SetLocalizationKey("Quests/PaintOverFewEvemyGraffiti"); }
};

class PaintOverEnemyGraffitiData : public QuestPersistentData {
    REFLECTED(PaintOverEnemyGraffitiData, QuestPersistentData)

public:
    // The wall that the go-to leads to.
    std::string GraffitiId;
    int Counter = 0;
};

// Counts the walls painted while it runs; its go-to flies the camera to a wall still to be painted.
class PaintOverEnemyGraffitiQuest : public Quest<PaintOverEnemyGraffitiConfig, PaintOverEnemyGraffitiData> {
    REFLECTED(PaintOverEnemyGraffitiQuest, Quest<PaintOverEnemyGraffitiConfig, PaintOverEnemyGraffitiData>)

public:
    const Sprite* Icon() const override;
    bool HasProgress() const override { return true; }
    float Progress() const override;
    std::string Current() const override;
    std::string Target() const override;
    bool CanBrowse() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;
    void Browse() override;

private:
    // Reads the stored counter, not the number of units in _painted: with a target of 3, a counter
    // of 3 or more meets it.
    bool EnsureConditionMet() override { return Data->Counter >= TypedConfig->TargetCount; }
    void OnActivate() override;
    // Emptying the handle also makes CanBrowse return false from then on.
    void OnDispose() override { _hint = {}; }
    void ChooseHint();

    // Null until OnActivate builds it; ChooseHint relies on it.
    std::shared_ptr<UnitFilter<GameUnit>> _active;
    std::shared_ptr<UnitFilter<GameUnit>> _painted;
    // May be empty, so test it before use.
    Handle<GameUnit> _hint;
};

}  // namespace cr
