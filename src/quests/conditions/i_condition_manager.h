#pragma once

namespace cr {

class ConditionProcessor;
class Type;

class IConditionManager {
public:
    virtual ~IConditionManager() = default;

    // The one processor of this class, which is created and initialized on the first request.
    virtual ConditionProcessor& GetProcessor(const Type& type) = 0;
};

}  // namespace cr
