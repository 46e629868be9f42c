/*
 * Opens the skip window for this business through the window manager, with the skip flag either
 * given by the caller or set by TryOpenSkipWindow.
 */
#include "economy/business/focus/business_skip_view_ability.h"

#include "ui/windows/i_window_manager.h"
#include "windows/business/business_skip_upgrade_window.h"

namespace cr {

DESCRIBE(BusinessSkipViewAbility) {}

Task<> BusinessSkipViewAbility::OpenSkipUpgradeWindow(bool canSkip) {
    return _windowManager->Open<BusinessSkipUpgradeWindow>(
        BusinessSkipUpgradeWindow::Payload{.Business = &Unit(), .IsCanSkip = canSkip});
}

// The answer is true whatever comes of the opening.
bool BusinessSkipViewAbility::TryOpenSkipWindow(Task<>& opening) {
    opening = OpenSkipUpgradeWindow(true);
    return true;
}

}  // namespace cr
