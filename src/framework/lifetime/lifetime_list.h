#pragma once

#include <iterator>
#include <vector>

#include "engine/core/handle.h"

namespace cr {

// The live instances of one class or interface, in order of construction. It may change while it is walked:
// no item is skipped, and new ones are reached.
template <class T>
class LifetimeList {
public:
    class Iterator {
    public:
        explicit Iterator(const LifetimeList& list) : _list(&list) {}

        T& operator*() const { return *Next()->Item; }
        Iterator& operator++() {
            _from = _current + 1;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return Next() == _list->_entries.end(); }

    private:
        // The place is kept as a serial number, which removals do not shift.
        auto Next() const {
            const auto entry = std::ranges::lower_bound(_list->_entries, _from, {}, &Entry::Serial);
            _current = entry == _list->_entries.end() ? _from : entry->Serial;
            return entry;
        }

        const LifetimeList* _list;
        uint64_t _from = 0;
        mutable uint64_t _current = 0;
    };

    size_t Count() const { return _entries.size(); }
    T& operator[](size_t index) const { return *_entries.at(index).Item; }
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }
    bool Contains(const T& item) const { return std::ranges::any_of(_entries, Holding(item)); }
    std::vector<Handle<T>> ToList() const {
        std::vector<Handle<T>> items;
        for (const Entry& entry : _entries) {
            items.push_back(entry.Item);
        }
        return items;
    }

    // For the list's owner.
    void Add(T& item) { _entries.push_back({item, _nextSerial++}); }
    bool Remove(const T& item) { return std::erase_if(_entries, Holding(item)) > 0; }

private:
    struct Entry {
        Handle<T> Item;
        uint64_t Serial;
    };

    static auto Holding(const T& item) {
        return [&item](const Entry& entry) { return entry.Item.Get() == &item; };
    }

    std::vector<Entry> _entries;
    uint64_t _nextSerial = 0;
};

}  // namespace cr
