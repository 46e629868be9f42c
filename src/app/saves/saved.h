#pragma once

#include <memory>
#include <string>

#include "app/saves/i_progress_manager.h"
#include "engine/services/injected.h"

namespace cr {

// One saved record with its key, as a member of its owner:
//
//     struct PersistentData {
//         RECORD(PersistentData)                      // DESCRIBE(Wallet::PersistentData) { FIELD(Cash); }
//         double Cash = 0;
//     };
//     Saved<PersistentData> _data;
//
//     _data.Load("Wallet");
//     _data->Cash += 5;
//     _data.Save();
template <class T>
class Saved {
public:
    // Takes the key's record, or makes a new one and writes it. Answers whether it is new.
    bool Load(std::string key) {
        if (TryLoad(std::move(key))) {
            return false;
        }
        _record = _store->template Get<T>(_key);
        return true;
    }
    // Takes the key's record if there is one. Follow a miss with Reset to start from values of your own.
    bool TryLoad(std::string key) {
        _key = std::move(key);
        _record = _store->template TryGet<T>(_key);
        return _record != nullptr;
    }
    // Puts another record under the key and saves it.
    void Reset(T record = {}) {
        _record = std::make_shared<T>(std::move(record));
        _store->Set(_key, _record);
        Save();
    }
    // Does nothing before a record is loaded, or once the store has dropped the key, as a move to the next location
    // does.
    void Save() const {
        if (_record && _store->HasKey(_key)) {
            _store->Save(_key);
        }
    }

    const std::string& Key() const { return _key; }
    explicit operator bool() const { return _record != nullptr; }
    T* operator->() const {
        Require(_record != nullptr, "A saved record is used before it is loaded");
        return _record.get();
    }
    T& operator*() const { return *operator->(); }

private:
    std::string _key;
    std::shared_ptr<T> _record;
    Injected<IProgressManager> _store;
};

}  // namespace cr
