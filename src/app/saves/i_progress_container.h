#pragma once

#include <string>

#include "app/saves/stored_record.h"

namespace cr {

// Where records are kept between runs. A key or category that is empty, absolute or holds ".." is refused.
class IProgressContainer {
public:
    virtual ~IProgressContainer() = default;

    // A write that fails is logged, and leaves the old record whole.
    virtual void Save(const std::string& key, const StoredRecord& data) = 0;
    // Fills the record. After a miss it may be half filled.
    virtual bool TryLoad(const std::string& key, const StoredRecord& record) = 0;
    // Waits until everything written would survive a power cut.
    virtual void Flush() = 0;

    virtual void ClearFile(const std::string& key) = 0;
    virtual void ClearCategory(const std::string& category) = 0;
    virtual void ClearAll() = 0;
};

}  // namespace cr
