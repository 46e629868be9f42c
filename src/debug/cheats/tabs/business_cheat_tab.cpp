/*
 * Adds buttons that act on the businesses matched by one filter, which Initialize builds and the
 * callbacks share. The queue, the home and the active businesses are looked up at each press, not
 * when the button is made, so a press finds the state of that moment. A button whose target is not
 * there does nothing.
 */
#include "debug/cheats/cheat_constants.h"
#include "debug/cheats/cheat_tab.h"
#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/location/construction/location_construction_queue_ability.h"
#include "framework/filters/unit_filter.h"
#include "framework/filters/unit_manager.h"

namespace cr {

// Builds, staffs and raises the businesses of the location, by their rules or past them.
class BusinessCheatTab : public CheatTab {
    REFLECTED(BusinessCheatTab, CheatTab)

public:
    std::string Name() const override { return CheatConstants::Business::TAB_NAME; }

    void Initialize() override {
        using Labels = CheatConstants::Business;
        // Must be built before a button can be pressed, as the callbacks dereference it untested.
        // The With clause is also why they use the upgrade ability of a matched business without a
        // null test.
        _allBusiness = NewFilter<Business>().With<BusinessUpgradeAbility>().Build();
        AddButton("Ignore Construction Queue", [this] {
            // An inactive queue is never full; nothing lets it go again in this run.
            if (auto* queue = _unitManager->Get<LocationConstructionQueueAbility>()) {
                queue->AddDeactivator(this);
            }
        });
        AddButton("Increase Construction Queue Capacity", [this] {
            if (auto* queue = _unitManager->Get<LocationConstructionQueueAbility>()) {
                queue->IncreaseCapacity(1);
            }
        });
        AddButton(Labels::COMPLETE_UPGRADE, [this] {
            for (Business& business : *_allBusiness) {
                // The time is reset just where a construction is going on; businesses in other
                // states are passed over.
                if (IsIn<BusinessConstructionState>(business)) {
                    business.GetAbility<BusinessUpgradeAbility>()->ResetUpgradeTime(1.5f);
                }
            }
        });
        AddButton(Labels::ASSIGN_WORKERS, [this] {
            for (Business* business : ActiveBusinesses()) {
                // May be null, which the loop condition tests before it asks for anything.
                auto* workers = business->GetAbility<BusinessWorkersAssignAbility>();
                // Stops when no worker is free to come, or the business would wait for ever.
                for (int before = -1; workers && workers->CanAddWorker() && workers->WorkersCount() > before;) {
                    // The count before the call is what shows whether the call helped. Starting
                    // from -1 lets a business with 0 workers in: 0 > -1 runs, a rise to 1 runs
                    // again as 1 > 0, and a count still at 1 ends the loop as 1 > 1 fails.
                    before = workers->WorkersCount();
                    workers->IncreaseWorkersCount();
                }
            }
        });
        AddButton(Labels::UPGRADE_PARAMETERS, [this] {
            for (Business* business : ActiveBusinesses()) {
                const auto* parameters = business->BusinessConfig->TryGetPart<BusinessParameterConfig>();
                // A business without a parameter part has nothing to buy, and the others still get
                // their turn.
                if (!parameters) {
                    continue;
                }
                // Each call buys one level while the wallet covers it.
                auto* upgrade = business->GetAbility<BusinessUpgradeAbility>();
                for (const auto& parameter : parameters->Parameters) {
                    // The body is empty because the call itself does the buying, and its false
                    // ends the loop. One parameter takes all it can before the next is tried, so a
                    // small wallet may leave nothing for the later ones.
                    while (upgrade->TryUpgradeParameter(*parameter)) {
                    }
                }
            }
        });
        AddButton(Labels::UPGRADE_LEVEL, [this] {
            for (Business* business : ActiveBusinesses()) {
                // One try per business and press. The result is ignored, so a refusal does not
                // stop the rest.
                business->GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness();
            }
        });
        AddButton(Labels::UPGRADE_ONE_LEVEL_HOME, [this] {
            if (Business* home = HomeBusiness()) {
                home->GetAbility<BusinessUpgradeAbility>()->CheatUpgradeBusinessOneLevel();
            }
        });
        AddButton(Labels::UPGRADE_MAX_LEVEL_HOME, [this] {
            if (Business* home = HomeBusiness()) {
                home->GetAbility<BusinessUpgradeAbility>()->CheatUpgradeBusinessMaxLevel();
            }
        });
        AddButton(Labels::UPGRADE__ALL_BUSINESSES_TO_HOME, [this] {
            Business* home = HomeBusiness();
            auto* homeUpgrade = home ? home->GetAbility<BusinessUpgradeAbility>() : nullptr;
            if (!homeUpgrade) {
                return;
            }
            // One below the home's level: a home at 5 gives a target of 4. The home itself is
            // skipped in the loop.
            const int target = homeUpgrade->Level() - 1;
            for (Business& business : *_allBusiness) {
                if (&business != home) {
                    business.GetAbility<BusinessUpgradeAbility>()->CheatUpgradeBusinessToLevel(target);
                }
            }
        });
    }

private:
    // False also for a business that has no state machine, or whose machine has no current state
    // yet, so callers need no test of their own.
    template <class State>
    static bool IsIn(const Business& business) {
        const auto* machine = business.GetAbility<BusinessStateMachine>();
        return machine && machine->CurrentState() && machine->CurrentState()->template Is<State>();
    }

    // Returns a list of its own, so a business that changes state while a button works through it
    // does not alter which ones are visited.
    std::vector<Business*> ActiveBusinesses() const {
        std::vector<Business*> active;
        for (Business& business : *_allBusiness) {
            if (IsIn<BusinessActiveState>(business)) {
                active.push_back(&business);
            }
        }
        return active;
    }

    // Keeps the home in a handle after the first search, and searches again whenever the handle is
    // empty. Null when no business has the home's id, so every caller has to test it.
    Business* HomeBusiness() {
        if (_homeBusiness) {
            return _homeBusiness.Get();
        }
        for (Business& business : *_allBusiness) {
            if (business.BusinessConfig && business.BusinessConfig->OnlineConfigId == _homeOnlineConfigId) {
                _homeBusiness = &business;
                return &business;
            }
        }
        return nullptr;
    }

    Injected<IUnitManager> _unitManager;
    std::shared_ptr<UnitFilter<Business>> _allBusiness;
    Handle<Business> _homeBusiness;
    // Compared for exact equality with the config's id; without a match the home buttons do
    // nothing.
    const std::string _homeOnlineConfigId = "Home_1";
};

DESCRIBE(BusinessCheatTab) {}

}  // namespace cr
