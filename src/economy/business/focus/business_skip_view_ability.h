#pragma once

#include "economy/business/business.h"
#include "engine/tasks/task.h"

namespace cr {

class IWindowManager;

// Opens the window that offers to finish a business's running construction at once.
class BusinessSkipViewAbility : public Ability<Business> {
    REFLECTED(BusinessSkipViewAbility, Ability<Business>)

public:
    // Without `canSkip` the window only counts the construction down.
    Task<> OpenSkipUpgradeWindow(bool canSkip);
    // Opens it with skipping offered and hands out the opening, which the caller need not await.
    bool TryOpenSkipWindow(Task<>& opening);

private:
    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
