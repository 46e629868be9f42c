/*
 * Declares the state that starts a location and holds the services it drives as injected pointers.
 * Forward declarations are enough for those here, which keeps their headers out of the files that
 * include this one.
 */
#pragma once

#include "app/states/i_state.h"
#include "engine/services/injected.h"

namespace cr {

class IAchievementsQuestManager;
class IAudioManager;
class IConfigProvider;
class IDailyQuestManager;
class IGeneralQuestsManager;
class IMainQuestsManager;
class IMasterQuestManager;
class ICurtain;
class ILocationManager;
class IObjectCreator;
class IInitializationManager;
class IHeroesManager;
class IInvestorManager;
class IOutOfPlayManager;
class IShopManager;
class IDailyGiftsManager;
class ISystemMessageManager;
class ISceneManager;
class ITutorialManager;
class IUIManager;
class IWalletManager;
class IWeeklyQuestsManager;
class IWindowManager;

// Starts the current location: its scenes, its UI and the services that work on it. It runs whole again for every
// location.
class GameplayState : public Object, public IGameplayState {
public:
    // A coroutine that may suspend at the scene's load and activation, at the curtain and at the
    // out-of-play popup. It uses the members after each of these waits, so the state object must
    // stay alive until the task ends.
    Task<> OnEnter() override;

private:
    Injected<ICurtain> _curtain;
    Injected<IWindowManager> _windowManager;
    Injected<IWalletManager> _walletManager;
    Injected<IUIManager> _uiManager;
    Injected<ISceneManager> _sceneManager;
    Injected<IAudioManager> _audioManager;
    Injected<IConfigProvider> _configProvider;
    Injected<ILocationManager> _locationManager;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IMainQuestsManager> _mainQuestsManager;
    Injected<IMasterQuestManager> _masterQuestManager;
    Injected<IDailyQuestManager> _dailyQuestManager;
    Injected<IAchievementsQuestManager> _achievementsQuestManager;
    Injected<IWeeklyQuestsManager> _weeklyQuestsManager;
    Injected<ITutorialManager> _tutorialManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IOutOfPlayManager> _outOfPlayManager;
    Injected<IShopManager> _shopManager;
    Injected<IDailyGiftsManager> _dailyGiftsManager;
    Injected<IHeroesManager> _heroesManager;
    Injected<IInitializationManager> _initializationManager;
    Injected<ISystemMessageManager> _systemMessageManager;
    Injected<IInvestorManager> _investorManager;
    // Belongs to the state object and not to one location: false until the first entry starts the
    // loops, then true for as long as the object lives, as nothing resets it.
    bool _isMusicStarted = false;
};

}  // namespace cr
