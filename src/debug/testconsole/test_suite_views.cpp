/*
 * Builds and drives the test popup, which switches between a window of cheat buttons and a window
 * of log lines. The popup's Init hands the tabs to the button panel and the log store to the
 * console panel, and keeps callbacks for closing and for the frame-rate counter. Log lines are
 * pooled views: the items manager lends them out, the console panel fills them, and a click on one
 * opens the detail view. Each Init has to run before the other methods of its class are used.
 */
#include "debug/testconsole/test_suite_views.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/transform.h"
#include "engine/window/desktop.h"

namespace cr {

DESCRIBE(GameplayTestSuiteTabButton) {
    FIELD(_buttonTabText);
    FIELD(_buttonColor);
    FIELD(_pressedBgColor);
    FIELD(_pressedTextColor);
    FIELD(_releasedBgColor);
    FIELD(_releasedTextColor);
    METHOD(SwitchTabButton);
}

void GameplayTestSuiteTabButton::Init(const std::string& text, int index) {
    _buttonTabText->SetText(text);
    // The tab's position in the panel, by which SwitchTabButton finds its container.
    _index = index;
}

void GameplayTestSuiteTabButton::Press() {
    _buttonColor->SetColor(_pressedBgColor);
    _buttonTabText->SetColor(_pressedTextColor);
}

void GameplayTestSuiteTabButton::Release() {
    _buttonColor->SetColor(_releasedBgColor);
    _buttonTabText->SetColor(_releasedTextColor);
}

// Changes the opacity alone and keeps the tint. It lasts until the next Press or Release, which
// set the whole colour again.
void GameplayTestSuiteTabButton::ChangeButtonAlfa(float alpha) {
    Color color = _buttonColor->GetColor();
    color.a = alpha;
    _buttonColor->SetColor(color);
}

DESCRIBE(GameplayTestSuiteButtonsContainer) {
    FIELD(_buttonsParent);
}

DESCRIBE(GameplayTestSuiteButton) {
    FIELD(_buttonText);
    METHOD(OnClick);
}

void GameplayTestSuiteButton::Init(const std::string& text, std::function<void()> callback) {
    _buttonText->SetText(text);
    _buttonCallback = std::move(callback);
}

void GameplayTestSuiteButton::OnClick() {
    // A button added without a callback can still be clicked and does nothing.
    if (_buttonCallback) {
        _buttonCallback();
    }
}

DESCRIBE(GameplayTestSuiteCheatButtonPanel) {
    FIELD(_tabButtonPrefab);
    FIELD(_buttonPrefab);
    FIELD(_buttonsContainerPrefab);
    FIELD(_tabButtonParent);
    FIELD(_containerParent);
}

// Fills two parallel lists: the tab button at position i belongs to the container at position i.
// Both are appended to, so this should run once per panel.
void GameplayTestSuiteCheatButtonPanel::Init(const std::vector<TabButtonInfo>& tabs) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        const TabButtonInfo& tab = tabs[i];
        auto& tabButton = Instantiate(*_tabButtonPrefab, _tabButtonParent.Get());
        tabButton.Init(tab.Name, static_cast<int>(i));
        tabButton.OnSwitchTabButton.AddListener(this, &GameplayTestSuiteCheatButtonPanel::SwitchTabButton);
        _tabButtonViews.emplace_back(&tabButton);
        auto& container = Instantiate(*_buttonsContainerPrefab, _containerParent.Get());
        // Hidden from the start, so that only the chosen tab's buttons show.
        container.GetObject().SetActive(false);
        _buttonContainers.emplace_back(&container);
        for (const ButtonInfo& info : tab.TestButtonsByTab) {
            Instantiate(*_buttonPrefab, &container.ButtonsParent()).Init(info.TitleText, info.ButtonCallback);
        }
    }
    // With no tabs there is no first one to select, and index 0 would be out of range.
    if (!_tabButtonViews.empty()) {
        ReleaseAllTabButtons();
        _buttonContainers[0]->GetObject().SetActive(true);
        _tabButtonViews[0]->Press();
    }
}

// Releases everything first, so exactly one tab stays pressed, even when the pressed one is chosen
// again. An index without a tab makes at() throw std::out_of_range.
void GameplayTestSuiteCheatButtonPanel::SwitchTabButton(int index) {
    ReleaseAllTabButtons();
    _buttonContainers.at(index)->GetObject().SetActive(true);
    _tabButtonViews.at(index)->Press();
}

void GameplayTestSuiteCheatButtonPanel::ReleaseAllTabButtons() {
    for (size_t i = 0; i < _tabButtonViews.size(); ++i) {
        _buttonContainers[i]->GetObject().SetActive(false);
        _tabButtonViews[i]->Release();
    }
}

DESCRIBE(GameplayTestSuiteLogItemView) {
    FIELD(_message);
    FIELD(_logTypeImage);
    METHOD(ShowLogInfo);
}

void GameplayTestSuiteLogItemView::Init(const std::shared_ptr<LogMessage>& message) {
    // Kept so that a click can pass on the full message with its stack trace, although the line
    // shows only the text.
    _logMessage = message;
    _message->SetText(message->Message());
    SetColor(*message);
}

void GameplayTestSuiteLogItemView::ShowLogInfo() {
    OnClickLogItem.Invoke(_logMessage, _logColor);
}

// Maps failures to red, warnings to yellow (about 1, 0.92, 0.02) and plain lines to white. The
// colour is also stored, because ShowLogInfo sends it to the detail view.
void GameplayTestSuiteLogItemView::SetColor(const LogMessage& message) {
    switch (message.Type()) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            _logColor = {1, 0, 0, 1};
            break;
        case LogType::Warning:
            _logColor = {1, 235.0f / 255, 4.0f / 255, 1};
            break;
        case LogType::Log:
            _logColor = Color::White();
            break;
        default:
            // A kind that the console does not know leaves a reused line's colour as it was.
            return;
    }
    _logTypeImage->SetColor(_logColor);
}

DESCRIBE(GameplayTestSuiteLogItemsManager) {
    FIELD(_logViewPrefab);
    FIELD(_logViewParent);
    FIELD(_objectsCount);
}

void GameplayTestSuiteLogItemsManager::Init() {
    // Creates all the starting lines at once, and _objectsCount must be at least 1 or the pool's
    // Require fails. The generator captures this manager, which therefore has to outlive the
    // pool's use.
    _inactivePoolLog.emplace(_objectsCount, [this] { return CreateLogViewItem(); });
    _activePoolLog.clear();
}

GameplayTestSuiteLogItemView* GameplayTestSuiteLogItemsManager::CreateLogViewItem() {
    auto& view = Instantiate(*_logViewPrefab, _logViewParent.Get());
    // Free lines stay hidden until PopLogView shows them.
    view.GetObject().SetActive(false);
    return &view;
}

// Never runs out: with a pool of 3, the fourth line in use is created on the spot and stays in the
// pool afterwards.
GameplayTestSuiteLogItemView& GameplayTestSuiteLogItemsManager::PopLogView() {
    GameplayTestSuiteLogItemView* view = _inactivePoolLog->Pop();
    view->GetObject().SetActive(true);
    _activePoolLog.emplace_back(view);
    return *view;
}

// Only for a line that PopLogView gave out, and once per loan. A second push in a row would link
// the line to itself, and the pool would then hand out that same line without end.
void GameplayTestSuiteLogItemsManager::PushLogView(GameplayTestSuiteLogItemView& view) {
    std::erase(_activePoolLog, Handle(&view));
    _inactivePoolLog->Push(&view);
}

void GameplayTestSuiteLogItemsManager::ClearLogs() {
    // From the last to the first, so that the free list hands them out again in their old order.
    while (!_activePoolLog.empty()) {
        // Each push also erases the line from the active list, which is what ends the loop. With
        // A, B, C in use, C goes back first and A last, so the next Pop returns A.
        PushLogView(*_activePoolLog.back());
    }
}

DESCRIBE(GameplayTestSuiteLogInfoViewPopup) {
    FIELD(_message);
    FIELD(_stackTrace);
    FIELD(_logTypeImage);
    METHOD(Close);
    METHOD(CopyToClipboard);
}

// Fills the view without showing it; the console panel activates it. The message is held for
// CopyToClipboard.
void GameplayTestSuiteLogInfoViewPopup::Init(const std::shared_ptr<LogMessage>& message, Color color) {
    _logMessage = message;
    _message->SetText(message->Message());
    _stackTrace->SetText(message->StackTrace());
    _logTypeImage->SetColor(color);
}

void GameplayTestSuiteLogInfoViewPopup::Close() {
    GetObject().SetActive(false);
}

void GameplayTestSuiteLogInfoViewPopup::CopyToClipboard() {
    SetClipboardText("");
    // Null until a log line has first been opened.
    if (_logMessage) {
        SetClipboardText(_logMessage->Message() + " " + _logMessage->StackTrace());
    }
}

DESCRIBE(GameplayTestSuiteConsolePanel) {
    FIELD(_logItemsManager);
    FIELD(_logInfoView);
    METHOD(ClearLog);
    METHOD(CopyToClipboard);
}

// The order matters: the pool must exist before ShowLog takes lines from it. Messages logged
// before the popup first showed come from the stored list, and later ones arrive through the
// event. The console is held by plain pointer and must outlive this panel.
void GameplayTestSuiteConsolePanel::Init(GameplayTestSuiteConsole& console) {
    _gameplayTestSuiteConsole = &console;
    _logItemsManager->Init();
    ShowLog(console.LogMessages());
    console.OnNewLogReceived.AddListener(this, &GameplayTestSuiteConsolePanel::NewLogHandler).AddTo(_disposable);
}

void GameplayTestSuiteConsolePanel::ShowLog(const std::vector<std::shared_ptr<LogMessage>>& messages) {
    for (const auto& message : messages) {
        NewLogHandler(message);
    }
}

void GameplayTestSuiteConsolePanel::NewLogHandler(const std::shared_ptr<LogMessage>& message) {
    GameplayTestSuiteLogItemView& view = _logItemsManager->PopLogView();
    view.Init(message);
    // A reused line keeps one listener.
    view.OnClickLogItem.RemoveListeners(this);
    view.OnClickLogItem.AddListener(this, &GameplayTestSuiteConsolePanel::ShowLogItemPopup);
}

void GameplayTestSuiteConsolePanel::ShowLogItemPopup(const std::shared_ptr<LogMessage>& message, Color color) {
    _logInfoView->GetObject().SetActive(true);
    _logInfoView->Init(message, color);
}

// Empties the store and the view together, so that the lines on screen and the text copied to the
// clipboard stay in step. A message open in the detail view survives, as that view shares its
// ownership.
void GameplayTestSuiteConsolePanel::ClearLog() {
    _gameplayTestSuiteConsole->ClearLogs();
    _logItemsManager->ClearLogs();
}

void GameplayTestSuiteConsolePanel::CopyToClipboard() {
    _gameplayTestSuiteConsole->CopyLogsToClipboard();
}

DESCRIBE(GameplayTestSuitePopup) {
    FIELD(_cheatButtonPanel);
    FIELD(_consolePanel);
    FIELD(_cheatButtonsWindow);
    FIELD(_consoleWindow);
    FIELD(_notificationImage);
    METHOD(ShowConsole);
    METHOD(ShowCheatButtons);
    METHOD(SwitchFPSCounter);
    METHOD(Close);
}

// Reads the tabs during this call only, so buttons added later do not appear.
void GameplayTestSuitePopup::Init(const std::vector<TabButtonInfo>& tabs, std::function<void()> onClosed,
                                  std::function<void()> onSwitchFPS, GameplayTestSuiteConsole& console) {
    _cheatButtonPanel->Init(tabs);
    _consolePanel->Init(console);
    _onClosedTestPopupEvent = std::move(onClosed);
    _onSwitchFPSCounter = std::move(onSwitchFPS);
    // Set last; ShowPopup checks it through IsInited and so builds the panels once.
    _isInited = true;
}

void GameplayTestSuitePopup::ShowConsole() {
    _consoleWindow->SetActive(true);
    _cheatButtonsWindow->SetActive(false);
    // Opening the log counts as having seen the new errors, so a lit mark goes out.
    if (_notificationImage->GetObject().IsActiveSelf()) {
        _notificationImage->GetObject().SetActive(false);
    }
}

void GameplayTestSuitePopup::ShowCheatButtons() {
    _consoleWindow->SetActive(false);
    _cheatButtonsWindow->SetActive(true);
}

void GameplayTestSuitePopup::SwitchFPSCounter() {
    if (_onSwitchFPSCounter) {
        _onSwitchFPSCounter();
    }
}

void GameplayTestSuitePopup::Close() {
    // Hidden before the callback runs, so that a listener that asks IsActive is already told
    // false.
    GetObject().SetActive(false);
    if (_onClosedTestPopupEvent) {
        _onClosedTestPopupEvent();
    }
}

}  // namespace cr
