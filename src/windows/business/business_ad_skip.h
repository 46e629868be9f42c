#pragma once

#include <functional>

namespace cr {

class BusinessUpgradeAbility;
class CompositeDisposable;
class IAdManager;

// Cutting a construction short for a watched rewarded ad. The ad lasts seconds, in which the window that offered it
// may close and the construction may end. So what the ad earns is decided once it has been watched, on the business
// alone, and it goes to the construction that it was offered for: one that has ended meanwhile is left as it ended.
namespace BusinessAdSkip {

// Once an ad has been watched, the running construction ends 1.5 seconds later. `watched` follows a watched ad,
// `notWatched` a skipped or failed one; neither comes when no ad is ready.
void ShortenConstruction(IAdManager& adManager, BusinessUpgradeAbility& upgrade, std::function<void()> watched,
                         std::function<void()> notWatched);

// As above while a construction runs. Otherwise the watched ad buys the next level, and only a purchase that went
// through is cut short: one that fails (the price, a condition, a full queue) leaves nothing under construction.
void BuyOrShortenConstruction(IAdManager& adManager, BusinessUpgradeAbility& upgrade, std::function<void()> watched);

// A window's own part of an ad's ending, which runs only if the window still shows what it showed when the ad began:
// `showing` is the group that the window empties when it closes or shows something else.
std::function<void()> WhileShowing(CompositeDisposable& showing, std::function<void()> reaction);

}  // namespace BusinessAdSkip

}  // namespace cr
