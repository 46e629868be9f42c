/*
 * Keeps the inventory's stacks in one saved list and carries out the adding and removing.
 * Initialize must run first, as it loads the list and repairs it, so that later calls find
 * non-null items with a config and distinct ids. A change checks its request, calls
 * StartRecording, edits the list while writing into the instant and the deferred record, and ends
 * in Finish, which saves and raises the instant event. The deferred record gathers over several
 * changes until NotifyDeferredChanges raises it.
 */
#include "meta/inventory/inventory_manager.h"

#include <algorithm>
#include <set>

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/configs/unique_identifier.h"
#include "engine/core/log.h"
#include "meta/inventory/inventory_item_factory.h"

namespace cr {

DESCRIBE(InventoryManager::PersistentData) {
    FIELD(Items);
}

namespace {

// Two config objects with the same Guid count as one config, so stacks match even when the
// pointers differ.
bool SameConfig(const InventoryItem& item, const InventoryItemConfig* config) {
    return item.Config() == config || (item.Config() && config && item.Config()->Guid == config->Guid);
}

}  // namespace

InventoryManager::InventoryManager() : _changesPool([] { return std::make_shared<InventoryChanges>(); }) {}

void InventoryManager::Initialize() {
    _persistentData.Load(SaveKey);
    // A stack whose config has left the game reads without one; it cannot be shown or used.
    const size_t before = _persistentData->Items.size();
    // Null entries go here too, since the steps below read item->Config() unchecked.
    std::erase_if(_persistentData->Items, [](const auto& item) { return !item || !item->Config(); });
    const bool dropped = _persistentData->Items.size() != before;
    if (dropped) {
        Log::Warning("The inventory dropped " + std::to_string(before - _persistentData->Items.size()) +
                     " stacks of items that the game no longer has");
    }
    // Items are told apart by their instance ids, which a record edited by hand may repeat: a repeat takes an id of
    // its own, or is dropped when its config allows only one.
    std::set<const InventoryItemConfig*> uniques;
    // The set takes a config once, so the first stack of a unique config in list order stays and
    // later ones go.
    size_t mended = std::erase_if(_persistentData->Items, [&](const auto& item) {
        return item->Config()->IsUnique && !uniques.insert(item->Config()).second;
    });
    std::set<std::string> ids;
    for (const auto& item : _persistentData->Items) {
        if (item->InstanceId.empty() || !ids.insert(item->InstanceId).second) {
            // GetNewItemId looks through the whole list, so the new id cannot match one that a
            // later stack still carries.
            item->InstanceId = GetNewItemId();
            ids.insert(item->InstanceId);
            ++mended;
        }
        mended += item->KeepWithinLimits() ? 1 : 0;
    }
    if (mended > 0) {
        Log::Warning("The inventory mended " + std::to_string(mended) +
                     " stacks of items that were given twice or lay outside their limits");
    }
    if (dropped || mended > 0) {
        _persistentData.Save();
    }
}

// Draws again while a stored stack already has the id.
std::string InventoryManager::GetNewItemId() const {
    std::string id;
    do {
        id = UniqueIdentifier::New().Value;
    } while (FindByInstanceId(id));
    return id;
}

// A stack with a count of zero does not make this true, while HasInventoryItem accepts it.
bool InventoryManager::Contains(const InventoryItemConfig* config) const {
    return std::ranges::any_of(All(), [&](const auto& item) { return SameConfig(*item, config) && item->Count() > 0; });
}

int InventoryManager::Count(const InventoryItemConfig* config) const {
    int count = 0;
    for (const auto& item : All()) {
        if (SameConfig(*item, config)) {
            count += item->Count();
        }
    }
    return count;
}

bool InventoryManager::HasInventoryItem(const InventoryItemConfig* config) const {
    return FindByConfig(config) != nullptr;
}

// The projection reads InstanceId through the shared pointer, so the list must hold no null entry,
// which Initialize and the TryAdd methods see to.
std::shared_ptr<InventoryItem> InventoryManager::FindByInstanceId(const std::string& instanceId) const {
    auto found = std::ranges::find(All(), instanceId, &InventoryItem::InstanceId);
    return found == All().end() ? nullptr : *found;
}

std::shared_ptr<InventoryItem> InventoryManager::FindByConfig(const InventoryItemConfig* config) const {
    auto found = std::ranges::find_if(All(), [&](const auto& item) { return item->Config() == config; });
    return found == All().end() ? nullptr : *found;
}

// Refuses a null item and one whose id is already stored, which also stops the same item from
// going in twice. The item becomes a stack of its own and is not merged into others.
bool InventoryManager::TryAdd(const std::shared_ptr<InventoryItem>& item, const std::string& placement) {
    if (!item || FindByInstanceId(item->InstanceId)) {
        return false;
    }
    auto instant = StartRecording();
    _persistentData->Items.push_back(item);
    RecordCreated(*instant, item);
    Finish(instant, placement);
    return true;
}

bool InventoryManager::TryAdd(const InventoryItemConfig* config, int count, const std::string& placement) {
    if (count <= 0) {
        Log::Error("Unable to add negative and zero values");
        return false;
    }
    if (!config) {
        Log::Error("Unable to add items without a config");
        return false;
    }
    if (config->IsUnique && std::ranges::any_of(All(), [&](const auto& item) { return SameConfig(*item, config); })) {
        return false;
    }
    // The refusals above return before recording starts, so they save nothing and raise no event.
    auto instant = StartRecording();
    const int maxStack = std::max(1, config->MaxStackCount);
    int amount = count;
    for (const auto& item : All()) {
        if (amount <= 0) {
            break;
        }
        if (!SameConfig(*item, config)) {
            continue;
        }
        // With a maximum of 10, adding 5 to a stack of 7 puts 3 in and leaves 2 for the next
        // stack; a stack of 12 gives added = -2, and the amount grows to 7.
        if (item->Count() + amount <= maxStack) {
            RecordChanged(*instant, item, amount);
            item->SetCount(item->Count() + amount);
            amount = 0;
        } else {
            // A stack over the maximum is cut to it, and what it loses joins the amount still to place.
            const int added = maxStack - item->Count();
            RecordChanged(*instant, item, added);
            item->SetCount(maxStack);
            amount -= added;
        }
    }
    if (amount > 0) {
        // The factory reuses its list, so the stacks are copied into the store at once, before
        // Finish lets listeners run.
        for (const auto& item : _itemFactory->Create(config, [this] { return GetNewItemId(); }, amount)) {
            _persistentData->Items.push_back(item);
            RecordCreated(*instant, item);
        }
    }
    Finish(instant, placement);
    return true;
}

bool InventoryManager::TryRemove(const InventoryItemConfig* config, int count, const std::string& placement) {
    if (count <= 0) {
        Log::Error("Unable to reduce negative and zero values");
        return false;
    }
    // Checked up front so that a removal takes the whole count or nothing.
    if (Count(config) < count) {
        return false;
    }
    auto instant = StartRecording();
    int amount = count;
    for (const auto& item : All()) {
        if (amount <= 0) {
            break;
        }
        if (!SameConfig(*item, config)) {
            continue;
        }
        // Taking 4 from stacks of 3 and 5: the first gives left = -1, is deleted and passes on 1;
        // the second keeps 4 and records -1.
        const int left = item->Count() - amount;
        item->SetCount(left);
        if (left <= 0) {
            RecordDeleted(*instant, item);
            amount = -left;
        } else {
            RecordChanged(*instant, item, -amount);
            amount = 0;
        }
    }
    // Erased after the loop, as erasing inside it would invalidate the iterators over All(). The
    // instant record serves as the list of what to erase, so this must come before Finish clears
    // it.
    std::erase_if(_persistentData->Items, [&](const auto& item) {
        return std::ranges::find(instant->DeletedItems(), item) != instant->DeletedItems().end();
    });
    Finish(instant, placement);
    return true;
}

bool InventoryManager::TryRemove(const std::shared_ptr<InventoryItem>& item, const std::string& placement) {
    auto found = std::ranges::find(_persistentData->Items, item);
    if (!item || found == _persistentData->Items.end()) {
        return false;
    }
    auto instant = StartRecording();
    _persistentData->Items.erase(found);
    RecordDeleted(*instant, item);
    Finish(instant, placement);
    return true;
}

bool InventoryManager::TryRemove(const InventoryItemConfig* config, const std::string& placement) {
    // Takes out the first matching stack whole, whatever its count.
    auto item = FindByConfig(config);
    return item && TryRemove(item, placement);
}

void InventoryManager::NotifyDeferredChanges() {
    if (!_deferredChanges) {
        return;
    }
    // The record is dropped before the listeners run, so that a change they make starts a new one.
    auto deferred = std::move(_deferredChanges);
    _deferredChanges = nullptr;
    if (deferred->HasGains()) {
        _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().ResourceCollectTrack);
    }
    // The listeners get a bare pointer to a record that only this method holds, so it is meant for
    // use during the call.
    InventoryDeferredChangeAction.Invoke(InventoryDeferredChangeArgs{deferred.get()});
}

void InventoryManager::Save() {
    _persistentData.Save();
}

void InventoryManager::Clear() {
    auto instant = StartRecording();
    // Recorded before Reset, while the list still holds the stacks.
    for (const auto& item : All()) {
        RecordDeleted(*instant, item);
    }
    _persistentData.Reset();
    Finish(instant, {});
}

std::shared_ptr<InventoryChanges> InventoryManager::StartRecording() {
    auto instant = _changesPool.Get();
    instant->Clear();
    if (!_deferredChanges) {
        _deferredChanges = std::make_shared<InventoryChanges>();
    }
    return instant;
}

// Needs StartRecording first, since _deferredChanges is used without a null check.
void InventoryManager::RecordCreated(InventoryChanges& instant, const std::shared_ptr<InventoryItem>& item) {
    instant.Created(item);
    _deferredChanges->Created(item);
}

void InventoryManager::RecordChanged(InventoryChanges& instant, const std::shared_ptr<InventoryItem>& item,
                                     int difference) {
    instant.Changed(item, difference);
    _deferredChanges->Changed(item, difference);
}

void InventoryManager::RecordDeleted(InventoryChanges& instant, const std::shared_ptr<InventoryItem>& item) {
    instant.Deleted(item);
    _deferredChanges->Deleted(item);
}

void InventoryManager::Finish(const std::shared_ptr<InventoryChanges>& instant, const std::string& placement) {
    // Saved before the event, so listeners run after the new state is stored. The record is
    // cleared and pooled once they return, so a listener must not keep the pointer.
    _persistentData.Save();
    InventoryInstantChangeAction.Invoke(InventoryInstantChangeArgs{placement, instant.get()});
    instant->Clear();
    _changesPool.Release(instant);
}

}  // namespace cr
