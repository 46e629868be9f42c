/*
 * Runs the developer's test console as one component that outlives scene changes. Init creates its
 * screen, log store and shake detector, and joins them through listeners; each frame then polls
 * the Escape key and the detector and raises OnUpdateEvent. Buttons gather in _tabButtons until
 * the popup first shows and builds its views from them. The static methods reach the component
 * through one shared handle, which OnDestroyed clears.
 */
#include "debug/testconsole/gameplay_test_suite.h"

#include <cmath>

#include "debug/testconsole/test_suite_views.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"
#include "engine/input/input.h"

namespace cr {

DESCRIBE(GameplayTestSuite) {
    FIELD(_buttonsPopup);
    FIELD(_fpsText);
    FIELD(_versionText);
    FIELD(_notificationImage);
}

// A function-local static, so the handle is constructed on first use, whatever the order in which
// other globals start.
Handle<GameplayTestSuite>& GameplayTestSuite::instance() {
    static Handle<GameplayTestSuite> current;
    return current;
}

void GameplayTestSuite::Init() {
    if (instance()) {
        return;
    }
    Log::Info("GameplayTestSuite Init");
    SceneObject& canvas = Instantiate(GameContent().Template("debug/GameplayTestCanvas"));
    canvas.SetName("GameplayTestCanvas");
    canvas.KeepAcrossScenes();
    GameplayTestSuite* suite = canvas.GetComponent<GameplayTestSuite>();
    Require(suite != nullptr, "The test console's screen has no GameplayTestSuite");
    instance() = suite;
    suite->_shakeDetector = std::make_unique<ShakeDetector>();
    // Must precede the first Refresh: it sets the filter and starts the average at the present
    // reading.
    suite->_shakeDetector->Init();
    suite->_gameplayTestSuiteConsole = std::make_unique<GameplayTestSuiteConsole>();
    suite->_shakeDetector->OnShaked.AddListener(suite, &GameplayTestSuite::ShowPopup).AddTo(suite->_disposable);
    suite->_gameplayTestSuiteConsole->OnNewLogReceived.AddListener(suite, &GameplayTestSuite::OnNewLogNotification)
        .AddTo(suite->_disposable);
}

GameplayTestSuite* GameplayTestSuite::Instance() {
    if (!instance()) {
        Log::Warning("GameplayTestSuite: plugin isn't initialized.");
        return nullptr;
    }
    return instance().Get();
}

bool GameplayTestSuite::IsActive() {
    const Handle<GameplayTestSuite>& suite = instance();
    return suite && suite->_buttonsPopup->GetObject().IsActiveSelf();
}

// Without a console this only logs the warning from Instance. The opened event is raised here and
// not in ShowPopup, which a shake calls directly.
void GameplayTestSuite::Open() {
    if (GameplayTestSuite* suite = Instance()) {
        suite->ShowPopup();
        suite->OnOpenedTestPopupEvent.Invoke();
    }
}

void GameplayTestSuite::ShowPopup() {
    if (!_buttonsPopup->IsInited()) {
        // Runs on the first showing only. The popup gets the console by reference, so the console
        // must outlive the popup's use of it.
        _buttonsPopup->Init(
            _tabButtons, [this] { OnClosedPopupEventHandler(); }, [this] { OnSwitchFPSHandler(); },
            *_gameplayTestSuiteConsole);
    }
    _buttonsPopup->GetObject().SetActive(true);
}

void GameplayTestSuite::ClosePopup() {
    _buttonsPopup->GetObject().SetActive(false);
    OnClosedTestPopupEvent.Invoke();
}

// Tabs stand in the order of their first button, and a repeated name joins its tab: adding A, B, A
// gives A two buttons and B one.
void GameplayTestSuite::AddButton(const std::string& tabName, const std::string& buttonName,
                                  std::function<void()> callback) {
    ButtonInfo button{tabName, buttonName, std::move(callback)};
    for (TabButtonInfo& tab : _tabButtons) {
        if (tab.Name == tabName) {
            tab.TestButtonsByTab.push_back(std::move(button));
            return;
        }
    }
    _tabButtons.push_back({tabName, {std::move(button)}});
}

void GameplayTestSuite::OnCreated() {
    _buttonsPopup->GetObject().SetActive(false);
    _fpsText->SetEnabled(false);
    _notificationImage->GetObject().SetActive(false);
    _versionText->SetText("Version: " + Engine::Current().GetHost().Version());
}

void GameplayTestSuite::OnFrame() {
    if (System<Input>().WasPressed(Key::Escape)) {
        Open();
    }
    // The component can exist before Init has given it a detector.
    if (_shakeDetector) {
        _shakeDetector->Refresh();
    }
    OnUpdateEvent.Invoke();
}

void GameplayTestSuite::OnDestroyed() {
    _disposable.Dispose();
    if (_gameplayTestSuiteConsole) {
        _gameplayTestSuiteConsole->Dispose();
    }
    // Clears the shared handle only if it points here, so that destroying another copy leaves the
    // console in use alone.
    if (instance().Get() == this) {
        instance() = nullptr;
    }
}

void GameplayTestSuite::OnSwitchFPSHandler() {
    _counterActive = !_counterActive;
    _fpsText->SetEnabled(_counterActive);
    if (_counterActive) {
        // The counter listens only while it is on, so a hidden counter costs nothing per frame.
        _fpsSubscription = OnUpdateEvent.AddListener(this, &GameplayTestSuite::UpdateFPS);
    } else {
        _fpsSubscription.Dispose();
    }
}

void GameplayTestSuite::UpdateFPS() {
    // Closes a tenth of the gap to the newest frame time, which steadies the number: after a
    // steady 0.02 s, one frame of 0.12 s gives 0.03 s and shows 34, not 9.
    _deltaTime += (static_cast<float>(Time().RealDelta) - _deltaTime) * 0.1f;
    if (_fpsText) {
        _fpsText->SetText(Format("FPS: {0}", static_cast<int>(std::ceil(1.0f / _deltaTime))));
    }
}

void GameplayTestSuite::OnNewLogNotification(const std::shared_ptr<LogMessage>& message) {
    // Once lit, the mark needs no further check until something hides it.
    if (_notificationImage->GetObject().IsActiveSelf()) {
        return;
    }
    const LogType type = message->Type();
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) {
        _notificationImage->GetObject().SetActive(true);
    }
}

}  // namespace cr
