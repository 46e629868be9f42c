#pragma once

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "economy/offline/i_out_of_play_manager.h"

namespace cr {

class IAdManager;
class IConfigProvider;
class IIncomeManager;
class ILocationManager;
class IMasterQuestManager;
class IObjectCreator;
class ISceneManager;
class ITimeManager;
class ITutorialManager;
class IWalletManager;
class IWindowManager;
class OutOfPlayConfig;

// Banks the time away and offers its income. A start adds the absence since the last run and a resume the length of
// the pause, each when it is at least the config's shortest time; the bank empties only when the offer is paid, so a
// short pause never costs what an earlier absence earned. Until a location is in play a resume only banks: the
// location's start asks for the offer itself.
class OutOfPlayManager : public Object, public IOutOfPlayManager, public IInitializableSync {
public:
    static constexpr const char* SaveKey = "OutOfPlayManager";

    struct PersistentData {
        RECORD(PersistentData)

        double TimeOutOfPlay = 0;
    };

    void Initialize() override;

    double RewardTime() const override;
    double TimeOutOfPlay() const override { return _persistentData->TimeOutOfPlay; }
    double RewardValue(const CurrencyConfig* currencyConfig) const override;
    void AddReward(bool isAdReward) override;
    Task<> TryShowPopup() override;

private:
    void OnPause(bool isPause);
    bool Bank(double seconds);  // whether the time was long enough to count
    bool IsDue() const;

    Injected<IObjectCreator> _objectCreator;
    Injected<IConfigProvider> _configProvider;
    Injected<IWalletManager> _walletManager;
    Injected<IIncomeManager> _incomeManager;
    Injected<IAdManager> _adManager;
    Injected<IWindowManager> _windowManager;
    Injected<ITimeManager> _timeManager;
    Injected<ISceneManager> _sceneManager;
    Injected<ILocationManager> _locationManager;
    Injected<ITutorialManager> _tutorialManager;
    Injected<IMasterQuestManager> _masterQuestManager;
    Saved<PersistentData> _persistentData;
    const OutOfPlayConfig* _config = nullptr;
    // From the end of a location's start to the move to the next.
    bool _isInPlay = false;
    // The offer's window is waiting in the queue or open; it is not queued a second time.
    bool _isOfferWaiting = false;
    CompositeDisposable _disposable;
};

}  // namespace cr
