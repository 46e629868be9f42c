#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"

namespace cr {

// One way of learning the universal time.
class BaseGetDateTime : public Object {
public:
    explicit BaseGetDateTime(std::string name) : Name(std::move(name)) {}

    const std::string Name;
    // The time that it obtained.
    cr::DateTime DateTime;

    virtual bool IsReliable() const { return false; }
    // Raises exactly one of the two events, at once or later.
    virtual void TryUpdateDateTime() = 0;
    DisposableAction<> OnSuccessTimeUpdate;
    DisposableAction<> OnFailTimeUpdate;

    // What the source wants to be given back in the next run, knowing the time now.
    virtual std::string GetDataForSave(cr::DateTime) { return {}; }
    virtual void SetDataForSave(const std::string&) {}
};

}  // namespace cr
