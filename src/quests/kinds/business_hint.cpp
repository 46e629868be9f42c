/*
 * Runs a quest's go-to as a coroutine: it waits for the camera to reach the business, then looks
 * up the open business panel and highlights the one button the caller asked for.
 */
#include "quests/kinds/business_hint.h"

#include "economy/business/business_extensions.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/panel/business_upgrade_window.h"

namespace cr {

Task<> FocusAndHint(Handle<Business> business, BusinessHint hint, const ParameterConfig* parameter) {
    if (!business) {
        co_return;
    }
    co_await BusinessExtensions::Focus(*business);
    auto* window = Service<IWindowManager>().TryGetWindow<BusinessUpgradeWindow>();
    // The open panel can belong to a different business, so its owner is compared before any
    // button in it is lit.
    if (!window || window->Business() != business.Get()) {
        co_return;
    }
    switch (hint) {
        case BusinessHint::UpgradeButton:
            window->HighlightUpgradeButton();
            break;
        case BusinessHint::ParameterUpgradeButton:
            if (parameter) {
                window->HighlightParameterUpgradeButton(*parameter);
            }
            break;
        case BusinessHint::WorkersAddButton:
            window->HighlightWorkersViewAddButton();
            break;
    }
}

}  // namespace cr
