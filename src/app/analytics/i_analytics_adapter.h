#pragma once

#include "engine/content/json.h"

namespace cr {

// The game's side of one analytics service.
class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;

    virtual bool IsInitialized() const = 0;
    virtual void ReportEvent(const std::string& name, const Json::Members& parameters) = 0;
};

}  // namespace cr
