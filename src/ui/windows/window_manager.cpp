/*
 * Opens, closes and queues windows, keeping the open ones by registered type and the reusable ones
 * by template. The Open variants pack a kind test and an initialising step into a WindowOpening,
 * and OpenWindow takes the object, registers it, initialises it and awaits its animation.
 * CloseWindow removes the registration first and animates afterwards. The queue sits on top of
 * both: it opens its head through Open and advances when _onClosed reports the head's type or the
 * open throws.
 */
#include "ui/windows/window_manager.h"

#include <stdexcept>

#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/windows/windows_config.h"

namespace cr {

namespace {

constexpr const char* NotAWindow = "{0} is not a window";
constexpr const char* NotADefaultWindow = "Window {0} don`t IDefaultWindow";
constexpr const char* NotTheKind = "Window {0} don`t TWindow";
constexpr const char* AlreadyOpened = "Windows {0} already opened";

}  // namespace

Window* WindowManager::TryGetWindow(const Type& type) const {
    const auto found = _openedWindows.find(&type);
    return found == _openedWindows.end() ? nullptr : found->second.Get();
}

Task<IWindow*> WindowManager::Open(const Type& type) {
    WindowOpening opening{.RegisteredType = &type};
    opening.IsKind = [](Window& window) { return window.Is<IDefaultWindow>(); };
    opening.Initialize = [](Window& window) { window.As<IDefaultWindow>()->Initialize(); };
    return Typed<IWindow>(OpenWindow(std::move(opening), WhenRegistered::Refuse, NotADefaultWindow));
}

Task<IPayloadWindow*> WindowManager::Open(const Type& type, std::any payload) {
    WindowOpening opening{.RegisteredType = &type};
    opening.IsKind = [](Window& window) { return window.Is<IPayloadWindow>(); };
    // The lambda owns the payload, so the value is still there when OpenWindow calls it later.
    opening.Initialize = [payload = std::move(payload)](Window& window) {
        window.As<IPayloadWindow>()->InitializeUntyped(payload);
    };
    return Typed<IPayloadWindow>(OpenWindow(std::move(opening), WhenRegistered::Fail, NotTheKind));
}

Task<Window*> WindowManager::OpenWith(WindowOpening opening) {
    // Read before the move below, which leaves the opening's contents unspecified.
    const WhenRegistered whenRegistered = opening.RefreshesRegistered ? WhenRegistered::Refresh : WhenRegistered::Fail;
    return OpenWindow(std::move(opening), whenRegistered, NotTheKind);
}

bool WindowManager::IsWindowType(const Type& type) {
    if (type.DerivesFrom(Window::StaticType())) {
        return true;
    }
    Log::Error(Format(NotAWindow, type.Name()));
    return false;
}

Task<Window*> WindowManager::OpenWindow(WindowOpening opening, WhenRegistered whenRegistered, const char* kindMessage) {
    const Type& type = *opening.RegisteredType;
    if (!IsWindowType(type)) {
        co_return nullptr;
    }
    Require(_windowsConfig != nullptr, "The window manager opens windows once it is initialised");
    const Window& windowTemplate = opening.Template ? *opening.Template : _windowsConfig->GetWindowPrefab(type);
    bool isNew = false;
    Handle<Window> window = Take(windowTemplate, opening.Layer ? opening.Layer : _windowsConfig->Layer, isNew);
    // What an open gives up on must not stay on screen.
    const auto dropTaken = [&] {
        if (isNew) {
            window->ForceDestroy();
        }
    };
    // Tested before CloseAll, so a window of the wrong kind leaves the open ones as they were.
    if (!opening.IsKind(*window)) {
        dropTaken();
        throw std::invalid_argument(Format(kindMessage, type.Name()));
    }
    if (window->CloseOthersOnOpen()) {
        // Not awaited: the old windows play their close while the new one opens. CloseWindow
        // erases a registration ahead of its own await, so what is still registered below is there
        // because it may not close or because this window leaves the others open.
        CloseAll();
    }
    if (const auto registered = _openedWindows.find(&type); registered != _openedWindows.end()) {
        // The registered object stays in charge, so a copy just made is surplus. A pooled object
        // isn't new and is left alone.
        dropTaken();
        switch (whenRegistered) {
            case WhenRegistered::Refuse:
                Log::Error(Format(AlreadyOpened, type.Name()));
                co_return nullptr;
            case WhenRegistered::Fail:
                throw std::invalid_argument(Format("A window of type {0} is open already", type.Name()));
            case WhenRegistered::Refresh:
                window = registered->second;
                // Drops the old listeners first; otherwise Initialize would add a second set to
                // the same object.
                window->Dispose();
                break;
        }
    } else {
        _openedWindows.try_emplace(&type, window);
        window->_registeredType = &type;
        // IsCreated turns true in the first PlayOpen, so an object enters the pool table at its
        // first open and is found there by Take afterwards.
        if (_isGeneralCanPool && window->CanPool() && !window->IsCreated()) {
            _poolWindows[&windowTemplate] = window;
        }
    }
    opening.Initialize(*window);
    _onStartOpened.Invoke(type);
    co_await window->PlayOpen();
    // The object may have been destroyed while the animation ran. The caller then gets null and
    // _onOpened isn't raised.
    if (!window) {
        co_return nullptr;
    }
    _onOpened.Invoke(type);
    co_return window.Get();
}

// Sets isNew only when it makes an object, so the caller must pass it in as false. The caller uses
// it to decide whether a failed open destroys the object.
Window& WindowManager::Take(const Window& windowTemplate, const UILayerConfig* layer, bool& isNew) {
    if (_isGeneralCanPool) {
        // A pool entry whose handle has gone empty counts as a miss, and a new object is made from
        // the template.
        if (const auto pooled = _poolWindows.find(&windowTemplate); pooled != _poolWindows.end() && pooled->second) {
            return *pooled->second;
        }
    }
    const Handle<UIRoot> root = _uiManager->Root();
    Require(root != nullptr, "Windows open only once a location's UI root is there");
    RectTransform& parent = root->Layer(layer);
    isNew = true;
    return _objectCreator->Instantiate(windowTemplate, &parent.GetTransform());
}

Task<> WindowManager::CloseWindow(const Type* type) {
    if (!IsWindowType(*type)) {
        co_return;
    }
    const auto registered = _openedWindows.find(type);
    // A window that may not close stays registered, and no event is raised. An entry whose handle
    // is empty goes on, so that it is removed and its close is still reported.
    if (registered == _openedWindows.end() || (registered->second && !registered->second->CanClose())) {
        co_return;
    }
    const Handle<Window> window = registered->second;
    // Erased before any listener runs, so code called from the events below finds the type closed,
    // and a second close of it ends at the test above.
    _openedWindows.erase(registered);
    if (window) {
        window->TryDispose();
    }
    _onStartClosed.Invoke(*type);
    if (window) {
        // Taken before the await to recognise a reopening: a close begun at count 1 must not
        // destroy an object whose count has since become 2.
        const int opens = window->_openCount;
        co_await window->PlayClose();
        // Not when the pool has handed the same object to an open meanwhile.
        if (window && window->_openCount == opens) {
            window->TryDestroy();
        }
    }
    _onClosed.Invoke(*type);
}

Task<> WindowManager::CloseAll() {
    std::vector<Task<>> closes;
    for (const Type* type : _openedWindows.Keys()) {
        closes.push_back(CloseWindow(type));
    }
    return WhenAll(std::move(closes));
}

void WindowManager::CloseAllImmediate() {
    for (const Type* type : _openedWindows.Keys()) {
        CloseImmediate(*type);
    }
}

// Unlike CloseWindow, this doesn't ask CanClose and plays no animation.
void WindowManager::CloseImmediate(const Type& type) {
    if (!IsWindowType(type) || !_openedWindows.contains(&type)) {
        return;
    }
    _onStartClosed.Invoke(type);
    // Searched after the event, because a listener may have closed the window itself and made an
    // earlier iterator invalid. _onClosed is raised in either case.
    const auto registered = _openedWindows.find(&type);
    if (registered != _openedWindows.end()) {
        const Handle<Window> window = registered->second;
        _openedWindows.erase(registered);
        if (window) {
            window->TryCloseImmediate();
            window->TryDispose();
            window->TryDestroy();
        }
    }
    _onClosed.Invoke(type);
}

void WindowManager::AddQueue(const Type& type) {
    // The type and payload lists are matched by position, so both must grow before the queue is
    // tried. The empty payload sends the entry through the Open without data.
    _queueWindows.push_back(&type);
    _queueIPayload.emplace_back();
    TryOpenQueue();
}

Task<> WindowManager::AddQueue(const Type& type, std::any payload, float time) {
    return QueueWindow(&type, std::move(payload), time);
}

Task<> WindowManager::QueueWindow(const Type* type, std::any payload, float time) {
    _queueWindows.push_back(type);
    _queueIPayload.push_back(std::move(payload));
    // With time 0 the queue is tried at once, and the second try after the delay does nothing
    // while a head is open. With a longer time the entry already stands in line, so a head that
    // closes sooner can bring it up before the delay ends.
    if (time == 0) {
        TryOpenQueue();
    }
    co_await Delay(time);
    TryOpenQueue();
}

void WindowManager::TryOpenQueue() {
    if (_queueWindows.empty() || !_canOpenQueue) {
        return;
    }
    const Type& type = *_queueWindows.front();
    const std::any& payload = _queueIPayload.front();
    // An open refused because the type is open already ends without throwing, so the head stays in
    // place until that window closes.
    const Task<> opening = payload.has_value() ? Task<>(Open(type, payload)) : Task<>(Open(type));
    _canOpenQueue = false;
    _queueListener = _onClosed.AddListener(this, &WindowManager::OnQueueHeadClosed);
    WatchQueueHead(opening, ++_queueHead);
}

Task<> WindowManager::WatchQueueHead(Task<> opening, int head) {
    try {
        co_await opening;
    } catch (const std::exception& error) {
        // If head 3 is opening when Initialize raises the number to 4, a failure of 3 no longer
        // matches and leaves the new queue untouched.
        if (head == _queueHead) {
            Log::Error(
                Format("The queued window {0} failed to open: {1}", _queueWindows.front()->Name(), error.what()));
            DropQueueHead();
        }
    }
}

void WindowManager::OnQueueHeadClosed(const Type& type) {
    if (!_queueWindows.empty() && _queueWindows.front() == &type) {
        DropQueueHead();
    }
}

// The order matters: the head leaves both lists, its listener goes and the flag is raised before
// the next try. TryOpenQueue would return at once with the flag down, and it stores a new listener
// in the same field.
void WindowManager::DropQueueHead() {
    _queueWindows.erase(_queueWindows.begin());
    _queueIPayload.erase(_queueIPayload.begin());
    _queueListener.Dispose();
    _canOpenQueue = true;
    TryOpenQueue();
}

// Destroys open and pooled windows without close events or a CanClose test, and empties the queue.
// OpenWindow refuses to work until this has set the catalogue.
void WindowManager::Initialize() {
    for (auto& [type, window] : _openedWindows) {
        if (window) {
            window->ForceDestroy();
        }
    }
    _openedWindows.clear();
    for (auto& [windowTemplate, window] : _poolWindows) {
        if (window) {
            window->ForceDestroy();
        }
    }
    _poolWindows.clear();
    _queueWindows.clear();
    _queueIPayload.clear();
    // A head that was waiting to close belongs to the game that ends here.
    _queueListener.Dispose();
    _canOpenQueue = true;
    ++_queueHead;
    _windowsConfig = &_configProvider->Get<WindowsConfig>();
}

}  // namespace cr
