#pragma once

#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ordered_map.h"

namespace cr {

// An asset that lists other assets and finds them by a key that each one names. Two with one key are refused at load.
template <class Key, class Value>
class ScriptableDictionary : public Asset {
    REFLECTED_TEMPLATE(ScriptableDictionary, Asset) { FIELD(_collection); }

public:
    using Entries = OrderedMap<Key, const Value*>;

    // In the order of the list.
    const Entries& Dictionary() const {
        if (!_dictionary) {
            _dictionary = Index();
        }
        return *_dictionary;
    }
    const std::vector<const Value*>& Values() const { return _collection; }

    // For a missing key the first throws and the second gives null. A value that is not a T throws.
    const Value& operator[](const Key& key) const { return *Dictionary().at(key); }
    template <class T = Value>
    const T* TryGet(const Key& key) const {
        const auto entry = Dictionary().find(key);
        return entry == Dictionary().end() ? nullptr : &dynamic_cast<const T&>(*entry->second);
    }

    // Has the keys read again on the next lookup.
    void Clear() { _dictionary.reset(); }

    void Validate() const override { Dictionary(); }

private:
    virtual Key GetKey(const Value& value) const = 0;

    Entries Index() const {
        Entries entries;
        for (const Value* value : _collection) {
            Require(!entries.contains(GetKey(*value)), value->ToString() + " has the key of an earlier entry");
            entries[GetKey(*value)] = value;
        }
        return entries;
    }

    std::vector<const Value*> _collection;
    mutable std::optional<Entries> _dictionary;
};

}  // namespace cr
