/*
 * Answers ad requests with coroutines: a request returns at once, waits a frame and then reports
 * through an event. A load puts the unit's identifier into _loaded; a show takes it out, puts a
 * card on the screen layer and waits until the card is watched, skipped or gone. The unit states
 * are written along the way and read only by the mediation debugger. A unit can be loaded only
 * once the service is initialized, and must be loaded again for each show.
 */
#include "app/ads/local/local_ad_mediation.h"

#include "app/ads/local/ad_debugger_panel.h"
#include "app/ads/local/i_ad_screen_layer.h"
#include "app/ads/local/local_ad_mediation_config.h"
#include "app/ads/local/rewarded_ad_card.h"
#include "app/configs/i_config_provider.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"

namespace cr {
namespace {

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

void LocalAdMediation::Initialize() {
    InitializeLater();
}

Task<> LocalAdMediation::InitializeLater() {
    co_await NextFrame();
    _isInitialized = true;
    SdkInitialized.Invoke();
}

void LocalAdMediation::LoadRewardedAd(std::string adUnitId) {
    _unitStates[adUnitId] = "loading";
    Load(std::move(adUnitId));
}

// Takes the identifier by value, as the coroutine goes on after its caller has returned and a
// reference could dangle.
Task<> LocalAdMediation::Load(std::string adUnitId) {
    co_await NextFrame();
    if (!_isInitialized || adUnitId.empty()) {
        const AdError error = _isInitialized ? AdError{2, "An ad unit needs an identifier"}
                                             : AdError{1, "The service is not initialized"};
        _unitStates[adUnitId] = "failed: " + error.Message;
        RewardedAdLoadFailed.Invoke(adUnitId, error);
        co_return;
    }
    // Inserted before the event, so a listener that asks IsRewardedAdReady gets true.
    _loaded.insert(adUnitId);
    _unitStates[adUnitId] = "ready";
    RewardedAdLoaded.Invoke(adUnitId);
}

void LocalAdMediation::ShowRewardedAd(std::string adUnitId) {
    // Taken before the wait for the next frame: of two shows in one frame after a single load, the
    // first gets true and the second false. The ad is used up even if the show then fails for want
    // of a layer.
    const bool wasLoaded = _loaded.erase(adUnitId) > 0;
    Show(std::move(adUnitId), wasLoaded);
}

Task<> LocalAdMediation::Show(std::string adUnitId, bool wasLoaded) {
    co_await NextFrame();
    const AdInfo info = Describe(adUnitId);
    // Read after the wait, since the UI may have come or gone in the meantime.
    RectTransform* layer = _screenLayer->AdScreenLayer();
    // Nothing here clears _card by hand; the check relies on a handle reading as null once its
    // object is gone.
    if (!wasLoaded || !layer || _card) {
        const AdError error = !wasLoaded ? AdError{3, "No ad is loaded"}
                              : !layer   ? AdError{4, "There is no screen to show the ad on"}
                                         : AdError{5, "Another ad is showing"};
        _unitStates[adUnitId] = "failed: " + error.Message;
        RewardedAdDisplayFailed.Invoke(adUnitId, error, info);
        co_return;
    }
    const Handle<RewardedAdCard> card = Instantiate(*Config().Card, &layer->GetTransform());
    _card = card;
    _unitStates[adUnitId] = "showing";
    card->Begin(Config().Duration);
    card->Clicked.AddListener(this, [this, adUnitId, info] { RewardedAdClicked.Invoke(adUnitId, info); });
    RewardedAdDisplayed.Invoke(adUnitId, info);
    RewardedAdRevenuePaid.Invoke(adUnitId, info);
    // A card that goes with its UI root, when a new location starts, counts as closed early.
    co_await Until([card] { return card == nullptr || card->IsSkipped() || card->IsWatched(); });
    // The card may be gone here, so the handle is tested first. The reward goes out a frame before
    // RewardedAdHidden, so a listener already knows of it when it learns that the ad has closed.
    if (card && card->IsWatched()) {
        RewardedAdReceivedReward.Invoke(adUnitId, AdReward{.Label = "reward", .Amount = 1}, info);
        co_await NextFrame();
    }
    DestroyObjectOf(card.Get());
    _unitStates[adUnitId] = "shown";
    RewardedAdHidden.Invoke(adUnitId, info);
}

AdInfo LocalAdMediation::Describe(const std::string& adUnitId) const {
    return {.AdUnitIdentifier = adUnitId, .AdFormat = "rewarded", .NetworkName = NetworkName, .Revenue = 0};
}

const LocalAdMediationConfig& LocalAdMediation::Config() const {
    return GetConfig<LocalAdMediationConfig>();
}

void LocalAdMediation::ShowMediationDebugger() {
    std::vector<std::pair<std::string, std::string>> rows{{"Network", NetworkName},
                                                          {"Initialized", YesNo(_isInitialized)},
                                                          {"User id", _userId},
                                                          {"User consent", YesNo(_hasUserConsent)}};
    // The map keeps the units sorted by identifier, so their rows hold a steady order.
    for (const auto& [adUnitId, state] : _unitStates) {
        rows.emplace_back("Unit " + adUnitId, state);
    }
    OpenDebugger(Config().MediationDebugger, rows);
}

void LocalAdMediation::ShowAdContentDebugger() {
    if (!_isAdContentDebuggerEnabled) {
        Log::Warning("The ad content debugger is off in this build");
        return;
    }
    OpenDebugger(Config().AdContentDebugger, {{"Format", "rewarded"},
                                              {"Card", Config().Card->GetObject().Name()},
                                              {"Length", Format("{0} s", Config().Duration)},
                                              {"Revenue", "0 USD"},
                                              {"On screen", YesNo(_card != nullptr)}});
}

void LocalAdMediation::OpenDebugger(const Handle<AdDebuggerPanel>& panel,
                                    const std::vector<std::pair<std::string, std::string>>& rows) {
    RectTransform* layer = _screenLayer->AdScreenLayer();
    if (!layer) {
        Log::Warning("There is no screen to show the ad debugger on");
        return;
    }
    Instantiate(*panel, &layer->GetTransform()).Fill(rows);
}

}  // namespace cr
