#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/saves/stored_record.h"

namespace cr {

// The player's progress: records by key, each kept in memory and in a file of its own. A "/" in a key makes a
// category. Owners change their record in place and then Save its key; most do so through Saved<T> (saved.h).
class IProgressManager {
public:
    virtual ~IProgressManager() = default;

    // True when the store has been started before, despite the name.
    virtual bool FirstLaunch() const = 0;

    // The record from memory or from its file; null when there is none or the file is damaged.
    template <class T>
    std::shared_ptr<T> TryGet(const std::string& key) {
        return Find(key, [] { return StoredRecord(std::make_shared<T>()); }).template As<T>();
    }
    // The same, reading the file as a REFLECTED subclass of T.
    template <class T>
    std::shared_ptr<T> TryGet(const std::string& key, const Type& type) {
        return Find(key, [&] { return StoredRecord(std::shared_ptr<Object>(type.Create())); }).template As<T>();
    }
    // The record, or a new one that is written at once, even while saves are off.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key, const std::function<T()>& factory = {}) {
        auto record = TryGet<T>(key);
        if (!record) {
            record = factory ? std::make_shared<T>(factory()) : std::make_shared<T>();
            Set(key, record);
            Write(key);
        }
        return record;
    }

    // These two look at memory only.
    virtual bool HasKey(const std::string& key) const = 0;
    template <class T>
    void Set(const std::string& key, const std::shared_ptr<T>& data) {
        Put(key, StoredRecord(data));
    }

    // Writes the key's file, unless saves are off. Every key is also written at pause and quit.
    virtual void Save(const std::string& key) = 0;
    virtual void EnebleSaves() = 0;
    virtual void DisableSaves() = 0;

    // These drop records from memory and from disk. A category takes the keys that begin with it and a "/".
    virtual void ClearCategory(const std::string& category) = 0;
    virtual void ClearFile(const std::string& key) = 0;
    virtual void ClearAll() = 0;

protected:
    virtual StoredRecord Find(const std::string& key, const std::function<StoredRecord()>& makeBlank) = 0;
    virtual void Put(const std::string& key, StoredRecord record) = 0;
    virtual void Write(const std::string& key) = 0;
};

}  // namespace cr
