#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/disposable_action.h"
#include "meta/inventory/inventory_changes.h"
#include "meta/inventory/inventory_item.h"

namespace cr {

// The player's store of item stacks beside the wallet, saved as "Inventory". Every add or remove saves and raises
// InventoryInstantChangeAction at once; NotifyDeferredChanges raises InventoryDeferredChangeAction with all that was
// gathered since the last call, once the player has seen it. Listeners of the instant event may change the store
// again; each nested change raises its own event before the outer one goes on.
//
// Stacks are always visited in the order they were added. Count, Contains and the adds and removes by config match a
// stack by its config's Guid; TryGetItemByConfig, HasInventoryItem and TryRemove(config, placement) by the config
// itself. Asking for a kind T that the found stack is not is a usage error.
class IInventoryManager {
public:
    using Items = std::vector<std::shared_ptr<InventoryItem>>;

    virtual ~IInventoryManager() = default;

    DisposableAction<const InventoryInstantChangeArgs&> InventoryInstantChangeAction;
    DisposableAction<const InventoryDeferredChangeArgs&> InventoryDeferredChangeAction;

    // Every stack, in order.
    virtual const Items& All() const = 0;
    auto begin() const { return All().begin(); }
    auto end() const { return All().end(); }

    // A fresh instance identifier that no stack has.
    virtual std::string GetNewItemId() const = 0;
    // A stack of the config with a count above 0 exists.
    virtual bool Contains(const InventoryItemConfig* config) const = 0;
    // The sum over the config's stacks.
    virtual int Count(const InventoryItemConfig* config) const = 0;
    // Whether a stack of this very config exists, whatever its count.
    virtual bool HasInventoryItem(const InventoryItemConfig* config) const = 0;

    template <class T = InventoryItem>
    std::shared_ptr<T> GetItemByInstanceId(const std::string& instanceId) const {
        return Typed<T>(FindByInstanceId(instanceId));
    }
    template <class T = InventoryItem>
    bool TryGetItemByInstanceId(const std::string& instanceId, std::shared_ptr<T>& item) const {
        item = GetItemByInstanceId<T>(instanceId);
        return item != nullptr;
    }
    template <class T = InventoryItem>
    bool TryGetItemByConfig(const InventoryItemConfig* config, std::shared_ptr<T>& item) const {
        item = Typed<T>(FindByConfig(config));
        return item != nullptr;
    }
    // Every stack of kind T, walked lazily over the live list.
    template <class T>
    auto GetAll() const {
        return All() | std::views::filter([](const auto& item) { return dynamic_cast<T*>(item.get()) != nullptr; }) |
               std::views::transform([](const auto& item) { return std::static_pointer_cast<T>(item); });
    }

    // A ready stack; false when a stack of its InstanceId is already there.
    virtual bool TryAdd(const std::shared_ptr<InventoryItem>& item, const std::string& placement) = 0;
    // Fills the config's stacks up to MaxStackCount and makes new ones for the rest. False on an amount of 0 or less
    // and on a unique config that is already held; then nothing changes.
    virtual bool TryAdd(const InventoryItemConfig* config, int count, const std::string& placement) = 0;
    // Takes the amount from the config's stacks in order, dropping those it empties. False on an amount of 0 or less
    // and when less is held; then nothing changes.
    virtual bool TryRemove(const InventoryItemConfig* config, int count, const std::string& placement) = 0;
    // False when the stack is not in the store.
    virtual bool TryRemove(const std::shared_ptr<InventoryItem>& item, const std::string& placement) = 0;
    // The first stack of this very config; false when there is none.
    virtual bool TryRemove(const InventoryItemConfig* config, const std::string& placement) = 0;

    // Raises the deferred event with what was gathered, with the collect sound when something arrived. Nothing
    // happens when nothing was gathered.
    virtual void NotifyDeferredChanges() = 0;
    // For owners that change a stack's fields in place: a hero's level, a car's grade, a token count paid away.
    virtual void Save() = 0;
    // Empties the store and its saved record.
    virtual void Clear() = 0;

protected:
    virtual std::shared_ptr<InventoryItem> FindByInstanceId(const std::string& instanceId) const = 0;
    virtual std::shared_ptr<InventoryItem> FindByConfig(const InventoryItemConfig* config) const = 0;

private:
    template <class T>
    static std::shared_ptr<T> Typed(const std::shared_ptr<InventoryItem>& item) {
        if (!item) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<T>(item);
        Require(typed != nullptr, "The stack " + item->InstanceId + " is no " + ClassName(typeid(T)));
        return typed;
    }
};

}  // namespace cr
