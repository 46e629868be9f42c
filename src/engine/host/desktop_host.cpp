/*
 * Answers the game's questions about the machine from Linux itself: its clocks, the boot id under
 * /proc, the network links and the environment. Construction picks the data folder, locks it and
 * only then loads the preferences from it. Requests go on to curl, and the version and build flag
 * come from build_info.h.
 */
#include "engine/host/desktop_host.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "engine/host/build_info.h"
#include "engine/net/curl_request.h"

namespace cr {
namespace {

std::filesystem::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and the folder under HOME is
    // taken instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::filesystem::path(data) / "copper-row";
    }
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') {
        throw std::runtime_error("There is no home folder to keep saves in: name a folder with --data");
    }
    return std::filesystem::path(home) / ".local/share/copper-row";
}

Duration ReadSystemClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // A tick is 100 nanoseconds: a tv_nsec of 250,000,000 adds 2,500,000 ticks.
    return Duration::FromTicks(time.tv_sec * Duration::TicksPerSecond + time.tv_nsec / 100);
}

}  // namespace

// Members are built in the order that the header declares them, so the lock is held before
// Preferences reads its file. The seed joins two 32-bit draws, the second in the upper half.
DesktopHost::DesktopHost(const std::filesystem::path& dataFolder)
    : _seed(std::random_device()() | uint64_t{std::random_device()()} << 32),
      _dataFolder(std::filesystem::absolute(dataFolder.empty() ? DefaultDataFolder() : dataFolder)),
      _lock(_dataFolder),
      _preferences(_dataFolder / Preferences::FileName) {}

DesktopHost::~DesktopHost() = default;

DateTime DesktopHost::UtcNow() const {
    return DateTime::UnixEpoch() + ReadSystemClock(CLOCK_REALTIME);
}

Duration DesktopHost::UtcOffset() const {
    const time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, with summer time included: 7200 for two hours ahead.
    return Duration::FromTicks(local.tm_gmtoff * Duration::TicksPerSecond);
}

Duration DesktopHost::TimeSinceBoot() const {
    return ReadSystemClock(CLOCK_BOOTTIME);
}

std::string DesktopHost::BootId() const {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

std::string DesktopHost::Version() const {
    return std::string(BuildVersion());
}

bool DesktopHost::IsDebugBuild() const {
    return cr::IsDebugBuild();
}

bool DesktopHost::IsNetworkReachable() const {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) {
        return false;
    }
    bool isReachable = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // Both flags are masked and only IFF_RUNNING may be left, so the loopback link, which runs
        // without any network, does not count.
        const bool isRunning = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        isReachable |= isRunning && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(links);
    return isReachable;
}

std::unique_ptr<HttpRequest> DesktopHost::StartHttpGet(const std::string& url, Duration timeout) {
    return StartCurlGet(url, timeout);
}

}  // namespace cr
