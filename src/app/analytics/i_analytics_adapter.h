#pragma once

#include "app/analytics/i_adapter.h"
#include "engine/content/json.h"

namespace cr {

// The game's side of one analytics service. Parameters are texts, whole numbers, decimals or flags, in order.
class IAnalyticsAdapter : public IAdapter {
public:
    virtual void ReportEvent(const std::string& name, const Json::Members& parameters) = 0;
};

}  // namespace cr
