#pragma once

#include <string>

#include "quests/model/quest.h"

namespace cr {

class HasItemsInInventoryData;
class HasItemsInInventoryQuest;
class IInventoryManager;
class IReadOnlyInventoryChanges;
class InventoryItemConfig;

// Own a number of items: of one config, or of every config whose items are of a type.
class HasItemsInInventoryConfig : public QuestConfig<HasItemsInInventoryQuest, HasItemsInInventoryData> {
    REFLECTED(HasItemsInInventoryConfig, QuestConfig<HasItemsInInventoryQuest, HasItemsInInventoryData>)

public:
    HasItemsInInventoryConfig() { SetLocalizationKey("Quests/GetFewInventoryItems"); }

    int TargetCount = 0;
    // The name of the items' class; empty when one config is meant.
    std::string Type;
    const InventoryItemConfig* ItemConfig = nullptr;

    void ConfigurateFromOnline(const QuestOnlineData& data) override;
};

class HasItemsInInventoryData : public QuestPersistentData {
    REFLECTED(HasItemsInInventoryData, QuestPersistentData)

public:
    int Counter = 0;
};

// Counts the items held, not their stacks. With only a type it keeps its saved count until the first change of an
// item of that type.
class HasItemsInInventoryQuest : public Quest<HasItemsInInventoryConfig, HasItemsInInventoryData> {
    REFLECTED(HasItemsInInventoryQuest, Quest<HasItemsInInventoryConfig, HasItemsInInventoryData>)

public:
    const Sprite* Icon() const override;
    std::string Current() const override;
    std::string Target() const override;
    std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const override;

private:
    bool EnsureConditionMet() override { return Data->Counter >= TypedConfig->TargetCount; }
    void OnActivate() override;
    void OnInventoryChanged(const IReadOnlyInventoryChanges* changes);
    bool IsOfType(const InventoryItemConfig* config) const;

    Injected<IInventoryManager> _inventoryManager;
};

}  // namespace cr
