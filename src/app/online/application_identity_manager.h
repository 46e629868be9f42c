#pragma once

#include "app/online/i_application_identity_manager.h"
#include "app/startup/i_initializable.h"

namespace cr {

// Makes up an identifier at the first start and keeps it in the preferences.
class ApplicationIdentityManager : public Object, public IApplicationIdentityManager, public IInitializableSync {
public:
    void Initialize() override;
    const std::string& UserId() const override { return _userId; }

private:
    std::string _userId;
};

}  // namespace cr
