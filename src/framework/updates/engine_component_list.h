#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace cr {

// A list of distinct objects with constant-time removal, which moves the last item into the freed place.
template <class T>
class EngineComponentList {
public:
    size_t Count() const { return _instances.size(); }
    const Handle<T>& operator[](size_t index) const { return _instances[index]; }
    const std::vector<Handle<T>>& Items() const { return _instances; }

    void AddUnique(Handle<T> item) {
        if (_indices.emplace(item.Id(), _instances.size()).second) {
            _instances.push_back(item);
        }
    }

    void RemoveSwapBack(Handle<T> item) {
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
    std::vector<Handle<T>> _instances;
    std::unordered_map<ObjectId, size_t> _indices;
};

}  // namespace cr
