#pragma once

#include "engine/host/files.h"
#include "engine/host/host.h"

namespace cr {

// The real machine. It holds the data folder for as long as it lives, so that two copies never share their saves.
class DesktopHost final : public Host {
public:
    // Without a folder it takes $XDG_DATA_HOME/copper-row. Throws std::runtime_error, with one line for the player,
    // when the folder cannot be made or another copy holds it.
    explicit DesktopHost(const std::filesystem::path& dataFolder = {});
    DesktopHost(const DesktopHost&) = delete;
    ~DesktopHost() override;

    DateTime UtcNow() const override;
    Duration UtcOffset() const override;
    Duration TimeSinceBoot() const override;
    std::string BootId() const override;
    uint64_t Seed() const override { return _seed; }
    std::string Version() const override;
    bool IsDebugBuild() const override;
    const std::filesystem::path& DataFolder() const override { return _dataFolder; }
    cr::Preferences& Preferences() override { return _preferences; }
    bool IsNetworkReachable() const override;
    std::unique_ptr<HttpRequest> StartHttpGet(const std::string& url, Duration timeout) override;

private:
    uint64_t _seed;
    std::filesystem::path _dataFolder;
    FolderLock _lock;  // before anything reads or writes the folder
    cr::Preferences _preferences;
};

}  // namespace cr
