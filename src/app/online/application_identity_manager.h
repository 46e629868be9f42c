#pragma once

#include "app/online/application_identity.h"
#include "app/online/i_application_identity_manager.h"
#include "app/startup/i_initializable.h"

namespace cr {

// Learns this install's identifier once, at start-up. Should that fail, the id stays empty for the run and the start
// goes on.
class ApplicationIdentityManager : public Object, public IApplicationIdentityManager, public IInitializableAsync {
public:
    explicit ApplicationIdentityManager(ApplicationIdentity identity = ApplicationIdentity())
        : _identity(std::move(identity)) {}

    Task<> Initialize(ProgressSink progress) override;
    const std::string& UserId() const override { return _userId; }

private:
    ApplicationIdentity _identity;
    std::string _userId;
};

}  // namespace cr
