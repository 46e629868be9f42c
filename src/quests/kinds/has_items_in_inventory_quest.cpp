/*
 * Keeps the count equal to what the inventory holds, by recounting rather than adding differences.
 * Both kinds of inventory change lead to OnInventoryChanged, which decides whether the change
 * concerns the wanted config or type and passes the new total to SetCount.
 */
#include "quests/kinds/has_items_in_inventory_quest.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_item_config.h"
#include "quests/model/quest_online_data.h"

namespace cr {

DESCRIBE(HasItemsInInventoryConfig) {
    FIELD(Type);
    FIELD(ItemConfig);
}

DESCRIBE(HasItemsInInventoryData) {}

DESCRIBE(HasItemsInInventoryQuest) {}

void HasItemsInInventoryConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    // The base fills TargetCount from its column; the two fields below are this kind's own.
    TargetCountConfig::ConfigurateFromOnline(data);
    Type = data.InventoryItemsType;
    ItemConfig = data.InventoryItem;
}

const Sprite* HasItemsInInventoryQuest::Icon() const {
    const InventoryItemConfig* item = TypedConfig->ItemConfig;
    const auto* icon = item ? item->Parts.TryGet<parts::MainIcon>() : nullptr;
    return icon ? icon->Value : nullptr;
}

std::string HasItemsInInventoryQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    const InventoryItemConfig* item = TypedConfig->ItemConfig;
    const auto* name = item ? item->Parts.TryGet<parts::Name>() : nullptr;
    // Name first, then count, unlike the CountingQuest title, which passes the count alone.
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage),
                  name ? name->Value.ToString(overrideLanguage) : std::string(), TypedConfig->TargetCount);
}

void HasItemsInInventoryQuest::OnActivate() {
    _inventoryManager->InventoryDeferredChangeAction
        .AddListener(this, [this](const InventoryDeferredChangeArgs& args) { OnInventoryChanged(args.Changes); })
        .AddTo(Disposable);
    _inventoryManager->InventoryInstantChangeAction
        .AddListener(this, [this](const InventoryInstantChangeArgs& args) { OnInventoryChanged(args.Changes); })
        .AddTo(Disposable);
    // Items already held count at once: owning 3 of a wanted 5 starts the quest at 3.
    if (TypedConfig->ItemConfig) {
        SetCount(_inventoryManager->Count(TypedConfig->ItemConfig));
    }
}

bool HasItemsInInventoryQuest::IsOfType(const InventoryItemConfig* config) const {
    return config && config->ItemType().Name() == TypedConfig->Type;
}

void HasItemsInInventoryQuest::OnInventoryChanged(const IReadOnlyInventoryChanges* changes) {
    if (!changes) {
        return;
    }
    const auto& changed = changes->ChangedItemByConfig();
    // A change of the named config settles the matter; the type is looked at only when that config
    // is unset or not among the changes.
    if (const InventoryItemConfig* item = TypedConfig->ItemConfig; item && changed.contains(item)) {
        SetCount(_inventoryManager->Count(item));
        return;
    }
    // Without a type, or with no changed item of it, the walk through the whole inventory is
    // spared.
    if (TypedConfig->Type.empty() ||
        std::ranges::none_of(changed, [this](const auto& entry) { return IsOfType(entry.first); })) {
        return;
    }
    int count = 0;
    for (const auto& stack : *_inventoryManager) {
        if (IsOfType(stack->Config())) {
            // Adds stack sizes: stacks of 5 and 3 of the type give 8, not 2.
            count += stack->Count();
        }
    }
    SetCount(count);
}

}  // namespace cr
