#pragma once

#include <unordered_map>

#include "engine/core/disposable_action.h"

namespace cr {

// One event for each key, created on first request.
template <class Key, class Value>
class DisposableActionDictionary {
public:
    DisposableAction<Value>& GetObservable(const Key& key) { return _dictionary[key]; }

private:
    std::unordered_map<Key, DisposableAction<Value>> _dictionary;
};

}  // namespace cr
