#pragma once

#include "engine/content/json.h"

namespace cr {

// Adds a line to analytics.jsonl in the data folder; a full file becomes analytics.1.jsonl. Failure is only a warning.
void AppendToAnalyticsJournal(const std::string& name, const Json::Members& parameters);

}  // namespace cr
