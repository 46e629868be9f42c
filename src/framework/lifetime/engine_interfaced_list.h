#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace cr {

// Distinct objects by identity, found in constant time. Items are read as empty once their object has gone.
template <class T>
class EngineInterfacedList {
public:
    size_t Count() const { return _ids.size(); }
    T& operator[](size_t index) const {
        if (!_ids.at(index).IsAlive()) {
            detail::ThrowEmptyHandle();
        }
        return *_instances[index];
    }
    ObjectId IdAt(size_t index) const { return _ids.at(index); }

    // The index of the item, or -1.
    ptrdiff_t IndexOf(const T& item) const {
        const auto found = _hashIndexSet.find(ObjectOf(&item)->GetInstanceID());
        return found == _hashIndexSet.end() ? -1 : static_cast<ptrdiff_t>(found->second);
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // An item that is present already is a fault of the caller.
    void Add(T& item) {
        const ObjectId id = ObjectOf(&item)->GetInstanceID();
        if (!_hashIndexSet.emplace(id, _ids.size()).second) {
            throw std::logic_error("The object is listed already");
        }
        _ids.push_back(id);
        _instances.push_back(&item);
    }
    // The last item takes the freed place.
    void RemoveAtSwapBack(size_t index) {
        _hashIndexSet.erase(_ids.at(index));
        if (index + 1 != _ids.size()) {
            _ids[index] = _ids.back();
            _instances[index] = _instances.back();
            _hashIndexSet[_ids[index]] = index;
        }
        _ids.pop_back();
        _instances.pop_back();
    }
    // The items behind move up, keeping their order.
    void RemoveAt(size_t index) {
        _hashIndexSet.erase(_ids.at(index));
        _ids.erase(_ids.begin() + static_cast<ptrdiff_t>(index));
        _instances.erase(_instances.begin() + static_cast<ptrdiff_t>(index));
        for (size_t i = index; i < _ids.size(); ++i) {
            _hashIndexSet[_ids[i]] = i;
        }
    }

private:
    std::vector<ObjectId> _ids;
    std::vector<T*> _instances;  // parallel to _ids
    std::unordered_map<ObjectId, size_t> _hashIndexSet;
};

}  // namespace cr
