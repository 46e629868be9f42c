#pragma once

#include <iterator>
#include <unordered_map>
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
    bool Contains(const T& item) const {
        const auto [first, last] = _serials.equal_range(&item);
        return std::any_of(first, last,
                           [&](const auto& serial) { return Find(item, serial.second) != _entries.end(); });
    }
    std::vector<Handle<T>> ToList() const {
        std::vector<Handle<T>> items;
        for (const Entry& entry : _entries) {
            items.push_back(entry.Item);
        }
        return items;
    }

    // For the list's owner.
    void Add(T& item) {
        _serials.emplace(&item, _nextSerial);
        _entries.push_back({item, _nextSerial++});
    }
    // Every entry of the item goes.
    bool Remove(const T& item) {
        const auto [first, last] = _serials.equal_range(&item);
        bool isRemoved = false;
        for (auto serial = first; serial != last; ++serial) {
            if (const auto entry = Find(item, serial->second); entry != _entries.end()) {
                _entries.erase(entry);
                isRemoved = true;
            }
        }
        _serials.erase(first, last);
        return isRemoved;
    }

private:
    struct Entry {
        Handle<T> Item;
        uint64_t Serial;
    };

    // The entry with the serial while it still holds the item: a destroyed item's address may come back with another.
    auto Find(const T& item, uint64_t serial) const {
        const auto entry = std::ranges::lower_bound(_entries, serial, {}, &Entry::Serial);
        return entry != _entries.end() && entry->Serial == serial && entry->Item.Get() == &item ? entry
                                                                                                : _entries.end();
    }

    std::vector<Entry> _entries;  // by serial
    // The serials by item, so that finding one costs no walk through all; an entry may have gone since.
    std::unordered_multimap<const T*, uint64_t> _serials;
    uint64_t _nextSerial = 0;
};

}  // namespace cr
