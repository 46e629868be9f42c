#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cr {

class InventoryItem;
class InventoryItemConfig;

// One recorded set of inventory changes. Stacks are in the order of the store's list where it matters; the maps are
// ordered by address and are for lookups.
class IReadOnlyInventoryChanges {
public:
    virtual ~IReadOnlyInventoryChanges() = default;

    // Stacks made by the change.
    virtual const std::vector<std::shared_ptr<InventoryItem>>& CreatedItems() const = 0;
    // Each touched stack with the sum of its count differences, in the order they were first touched.
    virtual const std::vector<std::pair<std::shared_ptr<InventoryItem>, int>>& ChangedItems() const = 0;
    // Each touched config with the sum of its stacks' differences.
    virtual const std::map<const InventoryItemConfig*, int>& ChangedItemByConfig() const = 0;
    // Stacks that left the store.
    virtual const std::vector<std::shared_ptr<InventoryItem>>& DeletedItems() const = 0;

    // The sum of the differences of one config; 0 when it was not touched.
    int ChangeOf(const InventoryItemConfig* config) const;
};

// What the store writes into while it changes. Pooled by the inventory manager.
class InventoryChanges final : public IReadOnlyInventoryChanges {
public:
    const std::vector<std::shared_ptr<InventoryItem>>& CreatedItems() const override { return _created; }
    const std::vector<std::pair<std::shared_ptr<InventoryItem>, int>>& ChangedItems() const override {
        return _changed;
    }
    const std::map<const InventoryItemConfig*, int>& ChangedItemByConfig() const override { return _byConfig; }
    const std::vector<std::shared_ptr<InventoryItem>>& DeletedItems() const override { return _deleted; }

    // A new stack: its count is its change.
    void Created(const std::shared_ptr<InventoryItem>& item);
    // A count that moved by a difference.
    void Changed(const std::shared_ptr<InventoryItem>& item, int difference);
    // A stack that left the store, with the count it held.
    void Deleted(const std::shared_ptr<InventoryItem>& item);

    bool IsEmpty() const;
    // Whether anything arrived: a new stack or a count that rose.
    bool HasGains() const;
    void Clear();

private:
    std::vector<std::shared_ptr<InventoryItem>> _created;
    std::vector<std::pair<std::shared_ptr<InventoryItem>, int>> _changed;
    std::map<const InventoryItemConfig*, int> _byConfig;
    std::vector<std::shared_ptr<InventoryItem>> _deleted;
};

// Raised at once after every add or remove. Placement is the caller's analytics placement, empty when none.
struct InventoryInstantChangeArgs {
    std::string Placement;
    const IReadOnlyInventoryChanges* Changes = nullptr;
};

// Raised when a feature lets the player see what arrived since the last time.
struct InventoryDeferredChangeArgs {
    const IReadOnlyInventoryChanges* Changes = nullptr;
};

}  // namespace cr
