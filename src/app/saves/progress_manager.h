/*
 * Declares the record table that stands between the owners of records and the container. Owners
 * change their records in place and ask for a save by key; a pause or a quit saves the whole
 * table. Find, Put and Write are private here and are reached through IProgressManager.
 */
#pragma once

#include "app/lifecycle/i_app_event_listener.h"
#include "app/saves/i_progress_manager.h"
#include "app/startup/i_initializable.h"
#include "engine/core/ordered_map.h"
#include "engine/services/injected.h"

namespace cr {

class IProgressContainer;

// The table of records in memory, over the container that holds their files.
class ProgressManager : public Object,
                        public IProgressManager,
                        public IInitializableSync,
                        public IAppPauseListener,
                        public IAppQuitListener {
public:
    static constexpr const char* SaveKey = "Saves";

    struct PersistentData {
        RECORD(PersistentData)

        int64_t Version = 0;
    };

    void Initialize() override;
    void OnPause() override { SaveAll(); }
    void OnQuit() override { SaveAll(); }

    bool FirstLaunch() const override { return _firstLaunch; }
    bool HasKey(const std::string& key) const override { return _data.contains(key); }
    void Save(const std::string& key) override;
    void EnebleSaves() override;
    void DisableSaves() override { _isSavesEnabled = false; }
    void ClearCategory(const std::string& category) override;
    void ClearFile(const std::string& key) override;
    void ClearAll() override;

private:
    StoredRecord Find(const std::string& key, const std::function<StoredRecord()>& makeBlank) override;
    void Put(const std::string& key, StoredRecord record) override;
    void Write(const std::string& key) override;
    void SaveAll();

    Injected<IProgressContainer> _progressContainer;
    // Entries share their instance with the owners: erasing a key leaves an owner's record alive,
    // but no longer saved from here.
    OrderedMap<std::string, StoredRecord> _data;
    bool _firstLaunch = false;
    // Checked by Save alone; Write, loading and clearing go on while it is false.
    bool _isSavesEnabled = true;
};

}  // namespace cr
