#include "app/analytics/local/analytics_journal.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

void AppendToAnalyticsJournal(const std::string& service, const std::string& user, const std::string& name,
                              const Json::Members& parameters) {
    constexpr uintmax_t MaxBytes = 4 << 20;
    const std::filesystem::path path = Engine::Current().GetHost().DataFolder() / "analytics.jsonl";
    std::error_code error;
    if (const uintmax_t size = std::filesystem::file_size(path, error); !error && size >= MaxBytes) {
        std::filesystem::rename(path, path.parent_path() / "analytics.1.jsonl", error);
    }
    std::ofstream file(path, std::ios::app);
    file
        << Json(Json::Members{{"event", name}, {"parameters", parameters}, {"service", service}, {"user", user}}).Dump()
        << '\n'
        << std::flush;
    if (!file) {
        Log::Warning("Cannot write " + path.string());
    }
}

}  // namespace cr
