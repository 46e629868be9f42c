/*
 * Adds three buttons: two open the debuggers of the mediation through its adapter, and the third
 * asks the ad manager for a rewarded ad under the name "test", taking the ad manager's path and
 * not the adapter's.
 */
#include "app/ads/i_ad_manager.h"
#include "app/ads/mediation_ad_adapter.h"
#include "debug/cheats/cheat_tab.h"

namespace cr {

class AdCheatTab : public CheatTab {
    REFLECTED(AdCheatTab, CheatTab)

public:
    std::string Name() const override { return "Ad"; }

    void Initialize() override {
        AddButton("Show Mediation Debugger", [this] { _mediationAdAdapter->ShowMediationDebugger(); });
        AddButton("Show Ad Content Debugger", [this] { _mediationAdAdapter->ShowAdContentDebugger(); });
        AddButton("Show Reward Ad", [this] { _adManager->ShowRewarded("test"); });
    }

private:
    Injected<MediationAdAdapter> _mediationAdAdapter;
    Injected<IAdManager> _adManager;
};

DESCRIBE(AdCheatTab) {}

}  // namespace cr
