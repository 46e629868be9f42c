/*
 * Plays the machine from plain fields that a test sets and the overrides read back. Only the
 * files, and requests that both network switches let through, reach the real system.
 */
#include "engine/host/simulated_host.h"

#include "engine/host/build_info.h"
#include "engine/net/curl_request.h"

namespace cr {
namespace {

class RefusedRequest final : public HttpRequest {
public:
    // The first Poll already has the answer, so a refused request ends without any wait.
    std::optional<HttpResponse> Poll() override { return HttpResponse{.Error = "There is no network"}; }
};

}  // namespace

// _temporaryFolder is declared first: _dataFolder takes its path from it, and it is destroyed
// last.
SimulatedHost::SimulatedHost(std::filesystem::path dataFolder)
    : IsDebug(cr::IsDebugBuild()),
      _temporaryFolder(dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      _dataFolder(_temporaryFolder ? _temporaryFolder->Path() : std::move(dataFolder)),
      _preferences(_dataFolder / Preferences::FileName) {
    try {
        MakeFolders(_dataFolder);
    } catch (const std::system_error&) {
        // On a disk that refuses changes the folder waits to be made by the first save that it takes.
    }
}

void SimulatedHost::Advance(Duration duration) {
    WallClock += duration;
    Uptime += duration;
}

void SimulatedHost::Reboot() {
    // The new count changes the boot id, from "boot-1" to "boot-2", while WallClock stays as it
    // is.
    ++BootCount;
    Uptime = Duration::Zero();
}

std::string SimulatedHost::Version() const {
    return std::string(BuildVersion());
}

std::unique_ptr<HttpRequest> SimulatedHost::StartHttpGet(const std::string& url, Duration timeout) {
    return AllowsRequests && IsReachable ? StartCurlGet(url, timeout) : std::make_unique<RefusedRequest>();
}

}  // namespace cr
