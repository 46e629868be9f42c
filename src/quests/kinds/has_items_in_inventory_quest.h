#pragma once

#include <string>

#include "quests/kinds/counting_quest.h"

namespace cr {

class HasItemsInInventoryData;
class HasItemsInInventoryQuest;
class IInventoryManager;
class IReadOnlyInventoryChanges;
class InventoryItemConfig;

// Own a number of items: of one config, or of every config whose items are of a type.
class HasItemsInInventoryConfig : public TargetCountConfig<HasItemsInInventoryQuest, HasItemsInInventoryData,
                                                           &QuestOnlineData::InventoryItemsCount> {
    REFLECTED(
        HasItemsInInventoryConfig,
        TargetCountConfig<HasItemsInInventoryQuest, HasItemsInInventoryData, &QuestOnlineData::InventoryItemsCount>)

public:
    HasItemsInInventoryConfig() { SetLocalizationKey("Quests/GetFewInventoryItems"); }
    // The name of the items' class; empty when one config is meant.
    std::string Type;
    const InventoryItemConfig* ItemConfig = nullptr;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class HasItemsInInventoryData : public CountingQuestData {
    REFLECTED(HasItemsInInventoryData, CountingQuestData)
};

// Counts the items held, not their stacks. With only a type it keeps its saved count until the first change of an
// item of that type.
class HasItemsInInventoryQuest : public CountingQuest<HasItemsInInventoryConfig, HasItemsInInventoryData> {
    REFLECTED(HasItemsInInventoryQuest, CountingQuest<HasItemsInInventoryConfig, HasItemsInInventoryData>)

public:
    const Sprite* Icon() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;

private:
    void OnActivate() override;
    void OnInventoryChanged(const IReadOnlyInventoryChanges* changes);
    bool IsOfType(const InventoryItemConfig* config) const;

    Injected<IInventoryManager> _inventoryManager;
};

}  // namespace cr
