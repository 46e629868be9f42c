#pragma once

#include "engine/host/files.h"
#include "engine/host/host.h"

namespace cr {

// The host of tests and play-throughs: its clocks move only with the game's frames or when told to, and its files
// are real ones, though not synced unless told to. A game that is restarted on the same host finds its saves again.
class SimulatedHost : public Host {
public:
    // Without a folder, it keeps its files in a temporary one of its own.
    explicit SimulatedHost(std::filesystem::path dataFolder = {});

    // The machine, for a test to set as it likes. Changing WallClock alone is a player who resets the clock.
    DateTime WallClock{2030, 1, 7, 12, 0, 0, DateTimeKind::Utc};  // a Monday
    Duration ZoneOffset;
    Duration Uptime = Duration::FromHours(1);
    int BootCount = 1;
    uint64_t RandomSeed = 1;
    bool IsDebug;  // at first, what this program was built as
    bool IsReachable = true;
    // Off, every request ends with a connection error and nothing leaves the process.
    bool AllowsRequests = false;
    // Where the saves go: by default the disk without its syncs, which only a power cut would miss.
    FileSystem* SaveFiles = &DiskWithoutSyncs();
    // Off, the saves are written behind the frames, as on the player's machine.
    bool SavesKeepPace = true;

    // Lets time pass on both clocks.
    void Advance(Duration duration);
    void Reboot();

    DateTime UtcNow() const override { return WallClock; }
    Duration UtcOffset() const override { return ZoneOffset; }
    Duration TimeSinceBoot() const override { return Uptime; }
    std::string BootId() const override { return "boot-" + std::to_string(BootCount); }
    void OnFrame(Duration length) override { Advance(length); }
    uint64_t Seed() const override { return RandomSeed; }
    std::string Version() const override;
    bool IsDebugBuild() const override { return IsDebug; }
    const std::filesystem::path& DataFolder() const override { return _dataFolder; }
    cr::Preferences& Preferences() override { return _preferences; }
    FileSystem& Files() override { return *SaveFiles; }
    bool WaitsForSaves() const override { return SavesKeepPace; }
    bool IsNetworkReachable() const override { return IsReachable; }
    std::unique_ptr<HttpRequest> StartHttpGet(const std::string& url, Duration timeout) override;

private:
    std::unique_ptr<TemporaryFolder> _temporaryFolder;
    std::filesystem::path _dataFolder;
    cr::Preferences _preferences;
};

}  // namespace cr
