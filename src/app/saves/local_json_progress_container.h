#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/saves/i_progress_container.h"
#include "app/startup/i_initializable.h"
#include "engine/content/json.h"
#include "engine/services/injected.h"

namespace cr {

class IConfigProvider;

// Keeps each record in a JSON file named after its key. A file that cannot be read is set aside as "<name>.damaged".
//
// The changes of one commit that touch more than one file are first written whole to the journal beside the files,
// which then replaces them and is removed. A start that finds a journal finishes its work before anything is read; one
// that does not read whole was cut short before it took effect, and is dropped. The changes of each frame are
// committed at its end.
class LocalJsonProgressContainer : public Object, public IProgressContainer, public IInitializableSync {
public:
    static constexpr std::string_view JournalName = "changes.journal";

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
    enum class ChangeKind { Write, Remove, RemoveCategory };
    struct Change {
        ChangeKind Kind = ChangeKind::Write;
        std::string Key;
        Json Record;  // as it was when saved
    };

    void Stage(Change change);
    bool TryCommit();
    void ApplyJournal();
    const Change* FindStaged(const std::string& key) const;

    Injected<IConfigProvider> _configProvider;
    std::vector<Change> _staged;      // in the order made; a key is written at most once
    std::optional<double> _failedAt;  // the frame time of the last failed commit
};

}  // namespace cr
