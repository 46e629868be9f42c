/*
 * Serves records from a table in memory and turns to the container for a key the table lacks. Find
 * shares the table's instance with its callers, so what they change in place is what Write later
 * hands to the container. Clearing drops entries on both sides, so that a later SaveAll does not
 * write them back.
 */
#include "app/saves/progress_manager.h"

#include "app/saves/i_progress_container.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"

namespace cr {

DESCRIBE(ProgressManager::PersistentData) {
    FIELD(Version);
}

void ProgressManager::Initialize() {
    _firstLaunch = TryGet<PersistentData>(SaveKey) != nullptr;
    Get<PersistentData>(SaveKey);
}

StoredRecord ProgressManager::Find(const std::string& key, const std::function<StoredRecord()>& makeBlank) {
    if (const StoredRecord* known = _data.TryGet(key)) {
        return *known;
    }
    const StoredRecord record = makeBlank();
    // A miss leaves the table as it was and answers an empty record, so HasKey stays false for the
    // key.
    return _progressContainer->TryLoad(key, record) ? _data[key] = record : StoredRecord();
}

void ProgressManager::Put(const std::string& key, StoredRecord record) {
    _data[key] = std::move(record);
}

void ProgressManager::Write(const std::string& key) {
    _progressContainer->Save(key, _data.at(key));
}

void ProgressManager::Save(const std::string& key) {
    if (!HasKey(key)) {
        Log::Error("Key " + key + " does not present in the save");
    } else if (_isSavesEnabled) {
        Write(key);
    }
}

void ProgressManager::SaveAll() {
    for (const std::string& key : _data.Keys()) {
        Guarded(this, [&] { Save(key); });
    }
}

void ProgressManager::EnebleSaves() {
    _isSavesEnabled = true;
    // Saves asked for while disabled were skipped, not queued, so the whole table is written now.
    SaveAll();
}

void ProgressManager::ClearCategory(const std::string& category) {
    _progressContainer->ClearCategory(category);
    // The slash keeps neighbours out: clearing "Shop" drops "Shop/1" but leaves "Shop" and
    // "Shopping".
    _data.erase_if([prefix = category + "/"](const auto& entry) { return entry.first.starts_with(prefix); });
}

void ProgressManager::ClearFile(const std::string& key) {
    _data.erase(key);
    _progressContainer->ClearFile(key);
}

void ProgressManager::ClearAll() {
    _data.clear();
    _progressContainer->ClearAll();
}

}  // namespace cr
