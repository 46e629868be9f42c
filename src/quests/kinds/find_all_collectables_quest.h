#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "quests/model/quest.h"
#include "quests/model/quest_config.h"
#include "quests/model/quest_persistent_data.h"

namespace cr {

class CameraUnit;
class CollectableConfig;
class FindAllCollectablesData;
class FindAllCollectablesQuest;
class GameUnit;
template <class T>
class UnitFilter;

// Find the collectables of a collectables event. The event makes it; no sheet row does.
class FindAllCollectablesConfig : public QuestConfig<FindAllCollectablesQuest, FindAllCollectablesData> {
    REFLECTED(FindAllCollectablesConfig, QuestConfig<FindAllCollectablesQuest, FindAllCollectablesData>)

public:
    FindAllCollectablesConfig() { SetLocalizationKey("Quests/FindAllCollectables"); }

    int TargetCount = 0;
    const cr::CollectableConfig* CollectableConfig = nullptr;
};

class FindAllCollectablesData : public QuestPersistentData {
    REFLECTED(FindAllCollectablesData, QuestPersistentData)

public:
    // The spot that the go-to leads to.
    std::string CollectableId;
};

// Counts the spots of the location that carry the collected marker, whenever they were collected; its go-to flies the
// camera to a spot that is still to be found.
class FindAllCollectablesQuest : public Quest<FindAllCollectablesConfig, FindAllCollectablesData> {
    REFLECTED(FindAllCollectablesQuest, Quest<FindAllCollectablesConfig, FindAllCollectablesData>)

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
    bool EnsureConditionMet() override;
    void OnActivate() override;
    void OnDispose() override;
    int CollectedCount() const;
    void ChooseHint();

    std::shared_ptr<UnitFilter<GameUnit>> _active;
    std::shared_ptr<UnitFilter<GameUnit>> _collected;
    Handle<GameUnit> _hint;
};

}  // namespace cr
