#pragma once

#include <set>
#include <vector>

#include "engine/core/ordered_map.h"

namespace cr {

// A table that content and saves keep as two parallel lists, "keyData" and "valueData", so that an editor can show
// it as rows. On reading, the shorter list decides how many entries there are and a repeated key keeps its last
// value; a table written as one object of keys and values reads too. Map chooses the order of the live table.
template <class Key, class Value, class Map = OrderedMap<Key, Value>>
class SerializableDictionary : public Map {
public:
    static constexpr bool IsStoredAsLists = true;
    using Map::Map;
};

// A set that is kept as one list, "valueData"; repeats collapse on reading. A bare list reads too.
template <class T, class Set = std::set<T>>
class SerializableHashSet : public Set {
public:
    static constexpr bool IsStoredAsLists = true;
    using Set::Set;
};

// One list as a stored value of its own, so that a list can be the value of a table:
// { "List": [ ... ] }, or the bare list.
template <class T>
struct ListWrapper {
    std::vector<T> List;

    size_t Count() const { return List.size(); }
    bool IsReadOnly() const { return false; }
    T& operator[](size_t index) { return List[index]; }
    const T& operator[](size_t index) const { return List[index]; }
    void Add(T item) { List.push_back(std::move(item)); }
    void Clear() { List.clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    ptrdiff_t IndexOf(const T& item) const {
        const auto found = std::ranges::find(List, item);
        return found == List.end() ? -1 : found - List.begin();
    }
    bool Remove(const T& item) {
        const ptrdiff_t index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(static_cast<size_t>(index));
        }
        return index >= 0;
    }
    void Insert(size_t index, T item) { List.insert(List.begin() + static_cast<ptrdiff_t>(index), std::move(item)); }
    void RemoveAt(size_t index) { List.erase(List.begin() + static_cast<ptrdiff_t>(index)); }
    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }
    auto begin() { return List.begin(); }
    auto end() { return List.end(); }
    bool operator==(const ListWrapper&) const = default;
};

}  // namespace cr
