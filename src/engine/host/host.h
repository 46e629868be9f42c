#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/host/file_system.h"
#include "engine/host/preferences.h"
#include "engine/net/http_request.h"

namespace cr {

// Everything that the game learns from the machine it runs on. Tests and play-throughs replace it.
class Host {
public:
    virtual ~Host() = default;

    // The wall clock, which the player can set to anything.
    virtual DateTime UtcNow() const = 0;
    virtual Duration UtcOffset() const = 0;

    // A clock that nobody can set and that runs on during sleep. Its readings compare only under one boot id.
    virtual Duration TimeSinceBoot() const = 0;
    virtual std::string BootId() const = 0;

    // Called once for each frame of game time, so that a simulated host's clocks can keep pace.
    virtual void OnFrame(Duration /*length*/) {}

    // The seed of the game's random source.
    virtual uint64_t Seed() const = 0;
    virtual std::string Version() const = 0;
    // The developer's build, with the cheat panel and readable save files.
    virtual bool IsDebugBuild() const = 0;

    // Where saves and preferences are kept. It exists; on a full or read-only disk its writes fail, and the game
    // plays on without saving. See engine/host/files.h.
    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual cr::Preferences& Preferences() = 0;
    // The files that the saves are written to.
    virtual FileSystem& Files() { return Disk(); }
    // Whether the end of each frame waits until its saves are written, so that a run goes the same way on any machine.
    // Otherwise they are written behind the frames, and a power cut loses at most the last moment of play.
    virtual bool WaitsForSaves() const { return false; }

    // Whether the machine is on any network, which does not promise that a request will succeed.
    virtual bool IsNetworkReachable() const = 0;
    // Starts a GET; a zero time-out sets no limit of its own. Throws std::invalid_argument for a malformed address.
    virtual std::unique_ptr<HttpRequest> StartHttpGet(const std::string& url, Duration timeout) = 0;
};

}  // namespace cr
