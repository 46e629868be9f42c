#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/saves/i_progress_container.h"
#include "app/saves/save_writer.h"
#include "app/startup/i_initializable.h"
#include "engine/content/json.h"
#include "engine/services/injected.h"

namespace cr {

class ConfigJsonConverter;
class IConfigProvider;

// Keeps each record in a JSON file named after its key, on the host's files. A file that cannot be read, or that a
// failing disk left empty, zero-filled or cut short, is set aside as "<name>.damaged", and the record is read from the
// former version kept beside it.
//
// The changes of each frame are handed at its end to a writer of its own (SaveWriter), which commits them behind the
// frames, or before the next frame where the host waits for saves. A commit that touches more than one file is first
// written whole to the journal beside the files, which then replaces them and is removed. A start that finds a journal
// finishes its work before anything is read; one that does not read whole was cut short before it took effect, and is
// dropped. Until a commit is on the disk, loads read its changes from here.
class LocalJsonProgressContainer : public Object, public IProgressContainer, public IInitializableSync {
public:
    LocalJsonProgressContainer();
    ~LocalJsonProgressContainer() override;

    void Initialize() override;

    void Save(const std::string& key, const StoredRecord& data) override;
    bool TryLoad(const std::string& key, const StoredRecord& record) override;
    void Commit() override;
    void Flush() override;
    bool CannotSave() const override { return _failedAt.has_value(); }

    void ClearFile(const std::string& key) override;
    void ClearCategory(const std::string& category) override;
    void ClearAll() override;

private:
    struct HandedSet {
        uint64_t Number = 0;
        std::shared_ptr<const SaveChanges> Changes;
    };

    void Stage(SaveChange change);
    // Hands what was gathered to the writer, and reads what the writer did.
    void Hand();
    void ReadProgress();
    void ApplyJournal();
    const SaveChange* FindPending(const std::string& key) const;
    // Fills the record and the JSON from a whole file; throws what is wrong with it.
    // Reads the record's file whole into the record, and returns its text; throws where the file is damaged.
    std::string ReadWhole(const std::filesystem::path& path, const StoredRecord& record, ConfigJsonConverter& converter,
                          Json& json);

    Injected<IConfigProvider> _configProvider;
    SaveChanges _staged;              // in the order made; a key is written at most once
    std::deque<HandedSet> _handed;    // to the writer, and not yet on the disk
    std::optional<double> _failedAt;  // the frame time of the last failed commit
    uint64_t _retry = 0;              // the first set handed since then
    std::unique_ptr<SaveWriter> _writer;
};

}  // namespace cr
