/*
 * Declares the views of an in-game test window: a popup that holds a panel of tabbed test buttons
 * and a console panel with a log. Data and callbacks go down through the Init methods, and clicks
 * come back up as events or stored callbacks: a tab sends its index, a log line its message and
 * colour. Log messages are held by shared pointer, so a line and the detail popup can show the
 * same one without copying it. Line views are pooled, with the shown ones and the idle ones kept
 * apart.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "debug/testconsole/gameplay_test_suite.h"
#include "debug/testconsole/test_suite_console.h"
#include "engine/scene/component.h"

namespace cr {

class Image;
class Label;
class Transform;

// One tab header. It knows its own index and colours but not the other tabs, so releasing the rest
// and showing the right buttons is left to whoever listens.
class GameplayTestSuiteTabButton : public Component {
    REFLECTED(GameplayTestSuiteTabButton, Component)

public:
    void Init(const std::string& text, int index);
    void Press();
    void Release();
    // Bound to the button's click.
    void SwitchTabButton() { OnSwitchTabButton.Invoke(_index); }
    void ChangeButtonAlfa(float alpha);
    int Index() const { return _index; }

    // Carries the tab's index, in the form that the button panel's SwitchTabButton takes.
    DisposableAction<int> OnSwitchTabButton;

private:
    Handle<Label> _buttonTabText;
    Handle<Image> _buttonColor;
    // Two colour pairs, background and text, one for each state of the tab.
    Color _pressedBgColor;
    Color _pressedTextColor;
    Color _releasedBgColor;
    Color _releasedTextColor;
    int _index = 0;
};

class GameplayTestSuiteButtonsContainer : public Component {
    REFLECTED(GameplayTestSuiteButtonsContainer, Component)

public:
    // Returns a reference without a check, so the handle must be set before anyone asks for the
    // parent.
    Transform& ButtonsParent() const { return *_buttonsParent; }

private:
    Handle<Transform> _buttonsParent;
};

class GameplayTestSuiteButton : public Component {
    REFLECTED(GameplayTestSuiteButton, Component)

public:
    void Init(const std::string& text, std::function<void()> callback);
    // Bound to the button's click.
    void OnClick();

private:
    Handle<Label> _buttonText;
    // Holds any callable, so one button class serves every test action. Whatever the callable
    // captures by reference must live as long as the button can be clicked.
    std::function<void()> _buttonCallback;
};

// The tabs of test buttons.
class GameplayTestSuiteCheatButtonPanel : public Component {
    REFLECTED(GameplayTestSuiteCheatButtonPanel, Component)

public:
    void Init(const std::vector<TabButtonInfo>& tabs);
    void SwitchTabButton(int index);
    void ReleaseAllTabButtons();

private:
    Handle<GameplayTestSuiteTabButton> _tabButtonPrefab;
    Handle<GameplayTestSuiteButton> _buttonPrefab;
    Handle<GameplayTestSuiteButtonsContainer> _buttonsContainerPrefab;
    Handle<Transform> _tabButtonParent;
    Handle<Transform> _containerParent;
    std::vector<Handle<GameplayTestSuiteTabButton>> _tabButtonViews;
    std::vector<Handle<GameplayTestSuiteButtonsContainer>> _buttonContainers;
};

// One line of the log.
class GameplayTestSuiteLogItemView : public Component, public IPoolable<GameplayTestSuiteLogItemView> {
    REFLECTED(GameplayTestSuiteLogItemView, Component)

public:
    void Init(const std::shared_ptr<LogMessage>& message);
    // Bound to the line's click.
    void ShowLogInfo();
    // The reference is to the view's own pointer and changes with it; copy the pointer to keep the
    // message for longer.
    const std::shared_ptr<LogMessage>& Message() const { return _logMessage; }

    // The link to the next idle view sits in the view itself, so a view can be in only one such
    // chain at a time.
    GameplayTestSuiteLogItemView* NextInactiveObject() const override { return _nextInactiveObject.Get(); }
    void SetNextInactiveObject(GameplayTestSuiteLogItemView* next) override { _nextInactiveObject = next; }
    // Only hides the object. The message and the colour stay as they were, so a reset view still
    // keeps its last message alive.
    void ResetStateObject() override { GetObject().SetActive(false); }

    // Sends the line's colour with the message, which together are what the detail popup's Init
    // takes.
    DisposableAction<const std::shared_ptr<LogMessage>&, Color> OnClickLogItem;

private:
    void SetColor(const LogMessage& message);

    Handle<Label> _message;
    Handle<Image> _logTypeImage;
    std::shared_ptr<LogMessage> _logMessage;
    Color _logColor = Color::White();
    Handle<GameplayTestSuiteLogItemView> _nextInactiveObject;
};

// Owns the split between shown lines, in the active list, and idle ones, in the pool. A view
// should be in one of them at a time, or it could be handed out while still on screen.
class GameplayTestSuiteLogItemsManager : public Component {
    REFLECTED(GameplayTestSuiteLogItemsManager, Component)

public:
    void Init();
    GameplayTestSuiteLogItemView* CreateLogViewItem();
    GameplayTestSuiteLogItemView& PopLogView();
    void PushLogView(GameplayTestSuiteLogItemView& view);
    void ClearLogs();
    // This is the list itself and not a copy: adding or removing views during a loop over it would
    // invalidate the iterators.
    const std::vector<Handle<GameplayTestSuiteLogItemView>>& ActiveViews() const { return _activePoolLog; }
    // Counts the idle views only, and gives 0 while the pool has not been made.
    int PoolCount() const { return _inactivePoolLog ? _inactivePoolLog->Count() : 0; }

private:
    Handle<GameplayTestSuiteLogItemView> _logViewPrefab;
    Handle<Transform> _logViewParent;
    int _objectsCount = 1;
    // Empty until the pool is made, which PoolCount allows for.
    std::optional<PoolManager<GameplayTestSuiteLogItemView>> _inactivePoolLog;
    std::vector<Handle<GameplayTestSuiteLogItemView>> _activePoolLog;
};

// One message with its stack trace, over the log.
class GameplayTestSuiteLogInfoViewPopup : public Component {
    REFLECTED(GameplayTestSuiteLogInfoViewPopup, Component)

public:
    void Init(const std::shared_ptr<LogMessage>& message, Color color);
    void Close();
    void CopyToClipboard();

private:
    Handle<Label> _message;
    Handle<Label> _stackTrace;
    Handle<Image> _logTypeImage;
    std::shared_ptr<LogMessage> _logMessage;
};

class GameplayTestSuiteConsolePanel : public Component {
    REFLECTED(GameplayTestSuiteConsolePanel, Component)

public:
    void Init(GameplayTestSuiteConsole& console);
    void ShowLog(const std::vector<std::shared_ptr<LogMessage>>& messages);
    void NewLogHandler(const std::shared_ptr<LogMessage>& message);
    void ShowLogItemPopup(const std::shared_ptr<LogMessage>& message, Color color);
    // Bound to buttons.
    void ClearLog();
    void CopyToClipboard();

    GameplayTestSuiteLogItemsManager& Items() const { return *_logItemsManager; }

private:
    // A listener on something that outlives the panel belongs in _disposable; otherwise it would
    // still be called after the panel is gone.
    void OnDestroyed() override { _disposable.Dispose(); }

    Handle<GameplayTestSuiteLogItemsManager> _logItemsManager;
    Handle<GameplayTestSuiteLogInfoViewPopup> _logInfoView;
    // Not owned, and null at first. The console has to outlive the panel's use of it.
    GameplayTestSuiteConsole* _gameplayTestSuiteConsole = nullptr;
    CompositeDisposable _disposable;
};

class GameplayTestSuitePopup : public Component {
    REFLECTED(GameplayTestSuitePopup, Component)

public:
    // Takes what both panels need in one call: the tabs for the buttons and the console for the
    // log. The two callbacks report closing and the FPS switch to the owner.
    void Init(const std::vector<TabButtonInfo>& tabs, std::function<void()> onClosed, std::function<void()> onSwitchFPS,
              GameplayTestSuiteConsole& console);
    // Lets a caller tell a fresh popup from one that is already set up.
    bool IsInited() const { return _isInited; }
    // Bound to buttons.
    void ShowConsole();
    void ShowCheatButtons();
    void SwitchFPSCounter();
    void Close();

    GameplayTestSuiteConsolePanel& ConsolePanel() const { return *_consolePanel; }

private:
    Handle<GameplayTestSuiteCheatButtonPanel> _cheatButtonPanel;
    Handle<GameplayTestSuiteConsolePanel> _consolePanel;
    // The windows are held as scene objects, apart from the panel components above, so that each
    // can be switched on or off as a whole.
    Handle<SceneObject> _cheatButtonsWindow;
    Handle<SceneObject> _consoleWindow;
    Handle<Image> _notificationImage;
    std::function<void()> _onClosedTestPopupEvent;
    std::function<void()> _onSwitchFPSCounter;
    bool _isInited = false;
};

}  // namespace cr
