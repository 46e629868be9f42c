#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "engine/core/disposable.h"
#include "engine/services/container.h"
#include "engine/tasks/task.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/rewards/settings_take_reward.h"
#include "windows/offers/offer_window.h"

namespace cr {

class IAnalyticsManager;
class IConfigProvider;
class IObjectCreator;
class IRewardManager;
class ITimeManager;
class IWindowManager;
class OfferListConfig;
class YieldInstructionProcessor;
class YieldInstructionProcessorPool;

// Keeps the offers under "OfferManager": which are on and until when, which were bought, when each first started
// and when each cooldown ends. A purchase completes at once.
class OfferManager : public Object, public IOfferManager, public IInitializableSync, public ITickable {
    REFLECTED(OfferManager, Object)

public:
    static constexpr const char* SaveKey = "OfferManager";

    struct PersistentData {
        RECORD(PersistentData)

        std::map<std::string, DateTime> ActiveOffer;
        // In purchase order; a repeatable offer may be in it more than once.
        std::vector<std::string> BoughtOffers;
        std::map<std::string, DateTime> FirstStartOfferDateTimes;
        std::map<std::string, DateTime> OfferCooldown;
    };

    OfferManager();

    void Initialize() override;
    void Tick() override;

    const std::vector<const OfferConfig*>& ActiveOffer() const override { return _activeOffers; }
    const OfferConfig* GetOfferConfigFromId(const std::string& id) const override;
    bool IsAvailable(const OfferConfig& config) const override;
    bool IsBoughtLocalSave(const OfferConfig& config) override;
    bool IsBought(const OfferConfig& config) const override;
    bool IsActive(const OfferConfig& config) const override;

    void ShowWindowOffer(const OfferConfig& config, const std::string& trigger,
                         std::function<void()> onBuySuccess) override;
    void TryBuyOffer(const OfferConfig& config, std::function<void()> onSuccess, const std::string& placement,
                     const std::string& trigger, bool isWithWindow) override;
    const OfferWidget* GetWidget(const OfferConfig& config) const override;
    Duration TimeLeft(const OfferConfig& config) const override;
    void ActivateOfer(const OfferConfig& config) override;
    bool TryOpenOfferByHero(const HeroTokenItemConfig* heroTokenItemConfig, const std::string& trigger) override;

private:
    // Starts the offer by its conditions: at once, or once its cooldown has passed. An offer waits at most once.
    void Execute(const OfferConfig& config);
    bool CanStartByItself(const OfferConfig& config) const;
    void OpenWaitingWindow();
    void StartPending();
    // Runs the offer's start step, then starts it if it still may.
    Task<> RunStartInstruction(const OfferConfig* config);
    void DeactivatedOffer(const OfferConfig& config);
    void ApplyBuy(const OfferConfig& config, const std::function<void()>& onSuccess, const std::string& placement,
                  const std::string& trigger, bool isWithWindow);

    Injected<IConfigProvider> _configProvider;
    Injected<IRewardManager> _rewardManager;
    Injected<ITimeManager> _timeManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IWindowManager> _windowManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<YieldInstructionProcessorPool> _processorPool;

    const OfferListConfig* _config = nullptr;
    std::vector<const OfferConfig*> _activeOffers;
    Saved<PersistentData> _persistentData;
    DateTime _lastShowWindowDateTime;
    // Offer windows asked for while another showed, in the order asked.
    std::deque<OfferWindow::Payload> _waitingWindows;
    // Offers that wait for their cooldown before they start.
    std::set<const OfferConfig*> _pendingStarts;
    // Offers whose start step runs.
    std::set<const OfferConfig*> _instructing;
    // Runs the start steps, one after another as they come.
    Handle<YieldInstructionProcessor> _processor;
    // Guards the start of each offer against the events that the start itself raises.
    std::set<const OfferConfig*> _executing;
    CompositeDisposable _conditionsDisposable;
    CompositeDisposable _disposable;
    SettingsTakeReward _settingsTakeReward;
};

}  // namespace cr
