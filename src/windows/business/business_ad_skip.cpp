#include "windows/business/business_ad_skip.h"

#include <memory>

#include "app/ads/ad_placements.h"
#include "app/ads/i_ad_manager.h"
#include "app/clock/i_time_manager.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "windows/business/business_skip_upgrade_window.h"

namespace cr::BusinessAdSkip {
namespace {

// The construction that an ad is offered for, as it stood when the ad began.
struct Construction {
    Handle<BusinessUpgradeAbility> Upgrade;
    int Level = 0;           // the level that it raises the business from
    bool IsRunning = false;  // else the ad is to buy it
};

Construction Begin(BusinessUpgradeAbility& upgrade) {
    return {.Upgrade = &upgrade, .Level = upgrade.Level(), .IsRunning = upgrade.IsInUpgrade()};
}

// Its end time has not come: once it has, the state machine is about to raise the level.
bool StillRuns(const BusinessUpgradeAbility& upgrade) {
    return upgrade.IsInUpgrade() && upgrade.UpgradeEndTime() > Service<ITimeManager>().CurrentDateTime();
}

void Shorten(BusinessUpgradeAbility& upgrade) {
    upgrade.ResetUpgradeTime(BusinessSkipUpgradeWindow::SecondsLeftAfterSkip);
}

void Reward(const Construction& construction, bool mayBuy) {
    BusinessUpgradeAbility* upgrade = construction.Upgrade.Get();
    // A business that is gone, or a level that has risen, means the construction is over.
    if (!upgrade || upgrade->Level() != construction.Level) {
        return;
    }
    if (construction.IsRunning) {
        if (StillRuns(*upgrade)) {
            Shorten(*upgrade);
        }
        return;
    }
    // A construction that began while the ad ran is not the one that the ad was offered for.
    if (mayBuy && !upgrade->IsInUpgrade() && upgrade->TryUpgradeBusiness()) {
        Shorten(*upgrade);
    }
}

}  // namespace

void ShortenConstruction(IAdManager& adManager, BusinessUpgradeAbility& upgrade, std::function<void()> watched,
                         std::function<void()> notWatched) {
    const Construction construction = Begin(upgrade);
    if (!construction.IsRunning) {
        return;
    }
    adManager.ShowRewarded(
        AdPlacements::SkipUpgrade,
        [construction, watched = std::move(watched)] {
            Reward(construction, false);
            if (watched) {
                watched();
            }
        },
        notWatched, notWatched);
}

void BuyOrShortenConstruction(IAdManager& adManager, BusinessUpgradeAbility& upgrade, std::function<void()> watched) {
    adManager.ShowRewarded(AdPlacements::SkipUpgrade, [construction = Begin(upgrade), watched = std::move(watched)] {
        Reward(construction, true);
        if (watched) {
            watched();
        }
    });
}

std::function<void()> WhileShowing(CompositeDisposable& showing, std::function<void()> reaction) {
    auto isShowing = std::make_shared<bool>(true);
    showing.Add(std::make_shared<DisposeAction>([isShowing] { *isShowing = false; }));
    return [isShowing, reaction = std::move(reaction)] {
        if (*isShowing) {
            reaction();
        }
    };
}

}  // namespace cr::BusinessAdSkip
