#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace cr {

// A list of distinct objects with constant-time removal, which moves the last item into the freed place. An item is
// a handle, or anything else that names its object by Id().
template <class T, class Item = Handle<T>>
class EngineComponentList {
public:
    size_t Count() const { return _instances.size(); }
    const Item& operator[](size_t index) const { return _instances[index]; }
    const std::vector<Item>& Items() const { return _instances; }

    void AddUnique(Item item) {
        if (_indices.emplace(item.Id(), _instances.size()).second) {
            _instances.push_back(item);
        }
    }

    void RemoveSwapBack(const Item& item) {
        const auto found = _indices.find(item.Id());
        if (found == _indices.end()) {
            return;
        }
        _instances[found->second] = _instances.back();
        _indices.at(_instances.back().Id()) = found->second;
        _instances.pop_back();
        _indices.erase(found);
    }

private:
    std::vector<Item> _instances;
    std::unordered_map<ObjectId, size_t> _indices;
};

}  // namespace cr
