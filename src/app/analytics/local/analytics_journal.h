#pragma once

#include "engine/content/json.h"

namespace cr {

// What the analytics services of this machine would send: one JSON line per entry in analytics.jsonl in the data
// folder, naming the service and the user. A full file becomes analytics.1.jsonl. Failure is only a warning, given once
// until an entry is written again; what is in the file's place and is no file is left alone.
void AppendToAnalyticsJournal(const std::string& service, const std::string& user, const std::string& name,
                              const Json::Members& parameters);

}  // namespace cr
