#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace cr {

// The few objects that hold something on or off, by identity. Add and Remove tell whether anything changed.
class IdSet {
public:
    bool Add(const Object* holder) {
        if (Contains(holder)) {
            return false;
        }
        _ids.push_back(holder->GetInstanceID());
        return true;
    }
    bool Remove(const Object* holder) { return std::erase(_ids, holder->GetInstanceID()) > 0; }
    bool Contains(const Object* holder) const { return std::ranges::find(_ids, holder->GetInstanceID()) != _ids.end(); }
    int Count() const { return static_cast<int>(_ids.size()); }
    void Clear() { _ids.clear(); }

private:
    std::vector<ObjectId> _ids;
};

}  // namespace cr
