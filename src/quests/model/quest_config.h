#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/types/reflection.h"
#include "quests/model/quest_fwd.h"

namespace cr {

class ICondition;
class IReward;
class QuestOnlineData;
class Sprite;

// One quest definition, built from a row of the quest sheet. Category and Id form its save key; ids are unique over
// all categories, as the registry tells quests apart by id alone.
template <>
class QuestConfig<void, void> : public Object {
    REFLECTED(QuestConfig, Object)

public:
    std::string Category;
    std::string Id;
    // The order and the number that analytics get.
    int Number = 0;
    const Sprite* Icon = nullptr;
    // Quests whose rewards must have been claimed before this one may start.
    std::vector<const QuestConfig<>*> DependencyToQuests;
    // Further start conditions, used by the main quests.
    std::vector<std::shared_ptr<ICondition>> Conditions;
    std::vector<std::shared_ptr<IReward>> Rewards;

    // The title term: the sheet's, or else the kind's own default, which its constructor sets.
    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(const std::string& key) { _localizationKey = key; }

    // The classes of the running quest and of its saved record.
    virtual const Type& QuestType() const = 0;
    virtual const Type& DataType() const = 0;

    // Copies one sheet row into the definition; a kind copies its own columns after this.
    virtual void ConfigurateFromOnline(const QuestOnlineData& data);

private:
    std::string _localizationKey;
};

// A definition whose running quest is a TQuest that saves a TData.
template <class TQuest, class TData>
class QuestConfig : public QuestConfig<> {
    REFLECTED_TEMPLATE(QuestConfig, QuestConfig<>) {}

public:
    const Type& QuestType() const override { return TQuest::StaticType(); }
    const Type& DataType() const override { return TData::StaticType(); }
};

}  // namespace cr
