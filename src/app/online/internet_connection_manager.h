#pragma once

#include "app/online/i_internet_connection_manager.h"
#include "app/startup/i_initializable.h"
#include "engine/content/asset.h"
#include "engine/services/container.h"

namespace cr {

// The pages that the connectivity probe asks for. With none, the game counts as connected.
class InternetConnectionConfig : public Asset {
    REFLECTED(InternetConnectionConfig, Asset)

public:
    std::vector<std::string> Addresses;
};

// Probes the connection every few seconds. Slow probes overlap, and the last to finish decides.
class InternetConnectionManager : public Object,
                                  public IInternetConnectionManager,
                                  public IInitializableSync,
                                  public ITickable {
public:
    void Initialize() override;
    bool IsConnected() const override { return _isConnected; }
    void Tick() override;

private:
    static constexpr float Interval = 5;

    Task<> Probe();

    std::vector<std::string> _addresses;
    float _sinceProbe = 0;
    bool _isConnected = false;
};

}  // namespace cr
