#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cr {

// What OrderedMap and OrderedSet share: entries in the order of their insertion, found by hash.
// Inserting and erasing leave references and iterators to the other entries valid.
template <class Key, class Entry>
class OrderedEntries {
public:
    using key_type = Key;
    using value_type = Entry;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedEntries() = default;
    OrderedEntries(std::initializer_list<Entry> entries) { insert(entries.begin(), entries.end()); }
    OrderedEntries(const OrderedEntries& other)
        requires std::is_copy_constructible_v<Entry>
    {
        insert(other.begin(), other.end());
    }
    OrderedEntries(OrderedEntries&&) noexcept = default;
    OrderedEntries& operator=(OrderedEntries other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const Entry& front() const { return _entries.front(); }
    const Entry& back() const { return _entries.back(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(const Key& key) const { return _index.contains(key); }
    iterator find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedEntries*>(this)->find(key); }

    // A key that is already there keeps its entry and its place; the flag tells whether the entry is new.
    std::pair<iterator, bool> insert(Entry entry) { return Add(KeyOf(entry), std::move(entry)); }
    template <class Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    iterator erase(const_iterator position) {
        _index.erase(KeyOf(*position));
        return _entries.erase(position);
    }
    size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        erase(found);
        return 1;
    }
    template <class Predicate>
    size_t erase_if(Predicate matches) {
        const size_t before = size();
        for (auto entry = begin(); entry != end();) {
            entry = matches(*entry) ? erase(entry) : std::next(entry);
        }
        return before - size();
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    // A copy of the keys, for a walk during which entries come and go.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const Entry& entry : _entries) {
            keys.push_back(KeyOf(entry));
        }
        return keys;
    }

    bool operator==(const OrderedEntries& other) const { return _entries == other._entries; }

protected:
    template <class... Args>
    std::pair<iterator, bool> Add(const Key& key, Args&&... args) {
        if (const auto found = find(key); found != end()) {
            return {found, false};
        }
        const auto added = _entries.emplace(end(), std::forward<Args>(args)...);
        _index.emplace(KeyOf(*added), added);
        return {added, true};
    }

private:
    static const Key& KeyOf(const Entry& entry) {
        if constexpr (std::is_same_v<Key, Entry>) {
            return entry;
        } else {
            return entry.first;
        }
    }

    std::list<Entry> _entries;
    std::unordered_map<Key, iterator> _index;
};

// A set that is walked in the order of insertion.
template <class T>
class OrderedSet : public OrderedEntries<T, T> {
public:
    using OrderedEntries<T, T>::OrderedEntries;
};

// A map that is walked in the order of insertion.
template <class Key, class Value>
class OrderedMap : public OrderedEntries<Key, std::pair<const Key, Value>> {
public:
    using mapped_type = Value;
    using OrderedEntries<Key, std::pair<const Key, Value>>::OrderedEntries;

    template <class... Args>
    auto try_emplace(const Key& key, Args&&... args) {
        return this->Add(key, std::piecewise_construct, std::forward_as_tuple(key),
                         std::forward_as_tuple(std::forward<Args>(args)...));
    }
    auto emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    auto insert_or_assign(const Key& key, Value value) {
        if (const auto found = this->find(key); found != this->end()) {
            found->second = std::move(value);
            return std::pair(found, false);
        }
        return emplace(key, std::move(value));
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // For a missing key, at throws std::out_of_range, TryGet gives null and GetOr gives the fallback.
    Value& at(const Key& key) {
        Value* value = TryGet(key);
        if (!value) {
            throw std::out_of_range("The key is not in the map");
        }
        return *value;
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }
    Value* TryGet(const Key& key) {
        const auto found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }
    const Value* TryGet(const Key& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }
    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = TryGet(key);
        return value ? *value : fallback;
    }

    // A copy of the values, for a walk during which entries come and go.
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(this->size());
        for (const auto& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }
};

}  // namespace cr
