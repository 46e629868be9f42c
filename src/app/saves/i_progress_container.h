#pragma once

#include <string>

#include "app/saves/stored_record.h"

namespace cr {

// Where records are kept between runs. A key or category that is empty, absolute or holds ".." is refused.
//
// Saves and clears are gathered and reach the disk together at the next Commit, whole or not at all, so that a
// change that touches several records is never found half made. A commit that fails is logged once and kept, to be
// tried again by later commits; the records stay as they were on disk until one succeeds.
class IProgressContainer {
public:
    virtual ~IProgressContainer() = default;

    // Takes the record as it stands now.
    virtual void Save(const std::string& key, const StoredRecord& data) = 0;
    // Fills the record, from what is gathered for the next commit if that holds the key. After a miss it may be half
    // filled.
    virtual bool TryLoad(const std::string& key, const StoredRecord& record) = 0;
    // Writes what was gathered. After a failed one, commits wait a moment before they try again.
    virtual void Commit() = 0;
    // Commits at once, and waits until everything written would survive a power cut.
    virtual void Flush() = 0;
    // From a failed commit until one succeeds.
    virtual bool CannotSave() const = 0;

    virtual void ClearFile(const std::string& key) = 0;
    virtual void ClearCategory(const std::string& category) = 0;
    // At once, dropping whatever was gathered.
    virtual void ClearAll() = 0;
};

}  // namespace cr
