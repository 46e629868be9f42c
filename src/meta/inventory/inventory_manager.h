/*
 * Declares the store of inventory stacks, a service that others use through IInventoryManager. The
 * stacks live in one Saved list under SaveKey, and the queries and changes work on that same list.
 * The changes of one call go out through a pooled record, while the shared deferred record gathers
 * them until it is notified.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "app/utilities/pool.h"
#include "meta/inventory/i_inventory_manager.h"

namespace cr {

class IAudioManager;
class IConfigProvider;
class IInventoryItemFactory;
class IObjectCreator;

class InventoryManager : public Object, public IInventoryManager, public IInitializableSync {
public:
    static constexpr const char* SaveKey = "Inventory";

    // The saved form of the inventory; the order of Items is also the order in which stacks are
    // filled and emptied.
    struct PersistentData {
        RECORD(PersistentData)

        std::vector<std::shared_ptr<InventoryItem>> Items;
    };

    InventoryManager();

    // Loads "Inventory", dropping stacks whose config is no longer in the game.
    void Initialize() override;

    // The live list, not a copy: adding or removing stacks can invalidate iterators and references
    // into it.
    const Items& All() const override { return _persistentData->Items; }
    std::string GetNewItemId() const override;
    bool Contains(const InventoryItemConfig* config) const override;
    int Count(const InventoryItemConfig* config) const override;
    bool HasInventoryItem(const InventoryItemConfig* config) const override;

    bool TryAdd(const std::shared_ptr<InventoryItem>& item, const std::string& placement) override;
    // Fills existing stacks up to the maximum before new ones are made; false leaves the inventory
    // as it was.
    bool TryAdd(const InventoryItemConfig* config, int count, const std::string& placement) override;
    // Takes from stacks in list order and removes those that reach zero; false when fewer than
    // count are held or count is not positive.
    bool TryRemove(const InventoryItemConfig* config, int count, const std::string& placement) override;
    bool TryRemove(const std::shared_ptr<InventoryItem>& item, const std::string& placement) override;
    bool TryRemove(const InventoryItemConfig* config, const std::string& placement) override;

    void NotifyDeferredChanges() override;
    void Save() override;
    void Clear() override;

protected:
    std::shared_ptr<InventoryItem> FindByInstanceId(const std::string& instanceId) const override;
    std::shared_ptr<InventoryItem> FindByConfig(const InventoryItemConfig* config) const override;

private:
    // A fresh instant record for one change; a deferred one starts too when none is being gathered. Each change
    // writes into both.
    std::shared_ptr<InventoryChanges> StartRecording();
    void RecordCreated(InventoryChanges& instant, const std::shared_ptr<InventoryItem>& item);
    void RecordChanged(InventoryChanges& instant, const std::shared_ptr<InventoryItem>& item, int difference);
    void RecordDeleted(InventoryChanges& instant, const std::shared_ptr<InventoryItem>& item);
    // Saves, raises the instant event and gives the record back to the pool.
    void Finish(const std::shared_ptr<InventoryChanges>& instant, const std::string& placement);

    Injected<IObjectCreator> _objectCreator;
    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;
    Injected<IInventoryItemFactory> _itemFactory;
    Saved<PersistentData> _persistentData;
    Pool<std::shared_ptr<InventoryChanges>> _changesPool;
    // Null until the first change after start or after a notification.
    std::shared_ptr<InventoryChanges> _deferredChanges;
};

}  // namespace cr
