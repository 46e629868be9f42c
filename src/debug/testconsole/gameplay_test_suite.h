#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "debug/testconsole/test_suite_console.h"
#include "engine/scene/component.h"

namespace cr {

class GameplayTestSuitePopup;
class Image;
class Label;

struct ButtonInfo {
    std::string TabName;
    std::string TitleText;
    std::function<void()> ButtonCallback;
};

struct TabButtonInfo {
    std::string Name;
    std::vector<ButtonInfo> TestButtonsByTab;
};

// The developer's test console: a popup with tabs of test buttons and the log, a frame-rate counter, the version and
// a mark for new errors. Init brings it up; the Escape key (a phone's back key) or a shake opens it.
class GameplayTestSuite : public Component {
    REFLECTED(GameplayTestSuite, Component)

public:
    // Brings the console up once: its screen, kept across scenes, its log and its shake detector.
    static void Init();
    // The console in use; a warning and null when none was brought up.
    static GameplayTestSuite* Instance();
    // Whether the popup is showing.
    static bool IsActive();
    static void Open();

    void ShowPopup();
    void ClosePopup();
    // Buttons must be added before the popup first shows, which builds them once.
    void AddButton(const std::string& tabName, const std::string& buttonName, std::function<void()> callback);

    ShakeDetector& Shake() const { return *_shakeDetector; }
    void OnSwitchFPSHandler();
    void OnClosedPopupEventHandler() { OnClosedTestPopupEvent.Invoke(); }

    DisposableAction<> OnUpdateEvent;
    DisposableAction<> OnOpenedTestPopupEvent;
    DisposableAction<> OnClosedTestPopupEvent;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void UpdateFPS();
    void OnNewLogNotification(const std::shared_ptr<LogMessage>& message);

    static Handle<GameplayTestSuite>& instance();

    Handle<GameplayTestSuitePopup> _buttonsPopup;
    Handle<Label> _fpsText;
    Handle<Label> _versionText;
    Handle<Image> _notificationImage;

    std::unique_ptr<ShakeDetector> _shakeDetector;
    std::unique_ptr<GameplayTestSuiteConsole> _gameplayTestSuiteConsole;
    float _deltaTime = 0;
    bool _counterActive = false;
    std::vector<TabButtonInfo> _tabButtons;
    CompositeDisposable _disposable;
    Subscription _fpsSubscription;
};

}  // namespace cr
