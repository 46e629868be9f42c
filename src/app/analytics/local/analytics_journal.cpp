#include "app/analytics/local/analytics_journal.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const std::string line =
        Json(Json::Members{{"event", name}, {"parameters", parameters}, {"service", service}, {"user", user}}).Dump() +
        '\n';
    // A pipe in the journal's place would hold the open until somebody read it: only a file is written.
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    struct stat status{};
    bool isWritten = file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    for (size_t done = 0; isWritten && done < line.size();) {
        const ssize_t count = write(file, line.data() + done, line.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        isWritten = count > 0;
        done += static_cast<size_t>(std::max<ssize_t>(count, 0));
    }
    if (file >= 0 && close(file) != 0) {
        isWritten = false;
    }
    // A full or read-only disk refuses every entry: told once, until one is written again.
    static bool isFailing = false;
    if (!isWritten && !std::exchange(isFailing, true)) {
        Log::Warning("Cannot write " + path.string());
    } else if (isWritten) {
        isFailing = false;
    }
}

}  // namespace cr
