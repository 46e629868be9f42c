#pragma once

#include <map>
#include <set>

#include "app/ads/local/ad_records.h"
#include "app/analytics/ad_info.h"
#include "engine/frame/engine.h"

namespace cr {

class AdDebuggerPanel;
class IAdScreenLayer;
class LocalAdMediationConfig;
class RewardedAdCard;

// The rewarded-video service as it runs on this machine, one per game like a library's static state. It needs no
// account and no network: its one ad is a card of the game's own, which it shows over the UI and which earns nothing.
// Like a real service it answers on later frames, through the events below, and it reloads nothing by itself.
class LocalAdMediation : public EngineSystem {
public:
    // How the attribution service knows where the revenue came from.
    static constexpr const char* NetworkName = "house";

    static LocalAdMediation& Instance() { return System<LocalAdMediation>(); }

    DisposableAction<> SdkInitialized;
    // Each with the ad unit's identifier.
    DisposableAction<std::string> RewardedAdLoaded;
    DisposableAction<std::string, AdError> RewardedAdLoadFailed;
    DisposableAction<std::string, AdInfo> RewardedAdDisplayed;
    DisposableAction<std::string, AdError, AdInfo> RewardedAdDisplayFailed;
    DisposableAction<std::string, AdInfo> RewardedAdClicked;
    DisposableAction<std::string, AdReward, AdInfo> RewardedAdReceivedReward;
    DisposableAction<std::string, AdInfo> RewardedAdHidden;
    DisposableAction<std::string, AdInfo> RewardedAdRevenuePaid;

    // Shown in the mediation debugger; the house ad is the same either way.
    void SetHasUserConsent(bool hasConsent) { _hasUserConsent = hasConsent; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    void SetAdContentDebuggerEnabled(bool isEnabled) { _isAdContentDebuggerEnabled = isEnabled; }

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    void LoadRewardedAd(std::string adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const { return _loaded.contains(adUnitId); }
    // Takes the loaded ad at once; the next show needs the next load.
    void ShowRewardedAd(std::string adUnitId);

    void ShowMediationDebugger();
    void ShowAdContentDebugger();

private:
    Task<> InitializeLater();
    Task<> Load(std::string adUnitId);
    Task<> Show(std::string adUnitId, bool wasLoaded);
    AdInfo Describe(const std::string& adUnitId) const;
    const LocalAdMediationConfig& Config() const;
    void OpenDebugger(const Handle<AdDebuggerPanel>& panel,
                      const std::vector<std::pair<std::string, std::string>>& rows);

    bool _isInitialized = false;
    bool _hasUserConsent = false;
    bool _isAdContentDebuggerEnabled = false;
    std::string _userId;
    std::set<std::string> _loaded;
    std::map<std::string, std::string> _unitStates;  // for the debugger
    Handle<RewardedAdCard> _card;
    Injected<IAdScreenLayer> _screenLayer;
};

}  // namespace cr
