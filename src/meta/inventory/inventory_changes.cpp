/*
 * Gathers inventory changes in parallel records: by stack, by config, and lists of created and
 * deleted stacks. Created passes through Changed, so a new stack appears in the sums too.
 */
#include "meta/inventory/inventory_changes.h"

#include <algorithm>

#include "meta/inventory/inventory_item.h"

namespace cr {

int IReadOnlyInventoryChanges::ChangeOf(const InventoryItemConfig* config) const {
    const auto& byConfig = ChangedItemByConfig();
    auto found = byConfig.find(config);
    return found == byConfig.end() ? 0 : found->second;
}

void InventoryChanges::Created(const std::shared_ptr<InventoryItem>& item) {
    _created.push_back(item);
    Changed(item, item->Count());
}

void InventoryChanges::Changed(const std::shared_ptr<InventoryItem>& item, int difference) {
    // A linear search keeps the stacks in first-touched order. Differences that cancel out, such
    // as +3 and -3, leave an entry of 0, so the set still counts as not empty.
    auto found = std::ranges::find(_changed, item, &std::pair<std::shared_ptr<InventoryItem>, int>::first);
    if (found == _changed.end()) {
        _changed.emplace_back(item, difference);
    } else {
        found->second += difference;
    }
    _byConfig[item->Config()] += difference;
}

void InventoryChanges::Deleted(const std::shared_ptr<InventoryItem>& item) {
    std::erase(_created, item);
    std::erase_if(_changed, [&](const auto& entry) { return entry.first == item; });
    if (auto found = _byConfig.find(item->Config()); found != _byConfig.end()) {
        // Count() must still be what the stack held on leaving. If two new stacks brought 5 and 3,
        // the sum is 8, and deleting the first leaves 3.
        found->second -= item->Count();
        if (found->second <= 0) {
            _byConfig.erase(found);
        }
    }
    _deleted.push_back(item);
}

bool InventoryChanges::IsEmpty() const {
    return _created.empty() && _changed.empty() && _byConfig.empty() && _deleted.empty();
}

bool InventoryChanges::HasGains() const {
    // Looks at each stack's net difference: +3 followed by -5 is no gain.
    return !_created.empty() || std::ranges::any_of(_changed, [](const auto& entry) { return entry.second > 0; });
}

void InventoryChanges::Clear() {
    _created.clear();
    _changed.clear();
    _byConfig.clear();
    _deleted.clear();
}

}  // namespace cr
