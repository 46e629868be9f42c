#pragma once

#include <any>
#include <concepts>
#include <functional>

#include "engine/core/disposable_action.h"
#include "engine/tasks/task.h"
#include "engine/types/type.h"
#include "ui/windows/i_window.h"

namespace cr {

class UILayerConfig;
class Window;

// A window type: Window or a class derived from it, described so that it has a Type.
template <class TWindow>
concept WindowClass = std::derived_from<TWindow, Window>;
template <class TWindow>
concept DefaultWindowClass = WindowClass<TWindow> && std::derived_from<TWindow, IDefaultWindow>;
template <class TWindow>
concept PayloadWindowClass = WindowClass<TWindow> && requires { typename TWindow::Payload; };

// How one of the typed forms takes, registers and initialises its window. Built by the templates below.
struct WindowOpening {
    const Type* RegisteredType = nullptr;
    const Window* Template = nullptr;      // null: the catalogue's template of the type
    const UILayerConfig* Layer = nullptr;  // null: the catalogue's layer
    // The form that takes a payload from the catalogue refreshes a registered window of its type in place.
    bool RefreshesRegistered = false;
    std::function<bool(Window&)> IsKind;
    std::function<void(Window&)> Initialize;
};

// Opens, queues, finds and closes windows by their type; at most one window of a type is open. Opening a window
// whose template closes others (the default) first closes every open window that can be closed.
//
//     co_await _windowManager->Open<BusinessUpgradeWindow>(BusinessUpgradeWindow::Payload{&business});
//     if (auto* window = _windowManager->TryGetWindow<BusinessUpgradeWindow>()) { ... }
//
// An open completes with the window once its open animation has ended, or with null when it is refused. A close
// completes when the window is destroyed or parked in the pool. Each event is raised with the window's type.
class IWindowManager {
public:
    virtual ~IWindowManager() = default;

    // After a window's open animation; after its close has finished; when its open animation starts; when its
    // close starts.
    virtual const DisposableAction<const Type&>& OnOpened() const = 0;
    virtual const DisposableAction<const Type&>& OnClosed() const = 0;
    virtual const DisposableAction<const Type&>& OnStartOpened() const = 0;
    virtual const DisposableAction<const Type&>& OnStartClosed() const = 0;

    // The open window of the type, or null; a window that has started to close is no longer found.
    virtual Window* TryGetWindow(const Type& type) const = 0;
    template <WindowClass TWindow>
    TWindow* TryGetWindow() const {
        return dynamic_cast<TWindow*>(TryGetWindow(TWindow::StaticType()));
    }

    // By a type value, for openers driven by data and for the queue. The first needs an IDefaultWindow and is
    // refused while the type is open; the second casts the payload in the window and throws while it is open.
    virtual Task<IWindow*> Open(const Type& type) = 0;
    virtual Task<IPayloadWindow*> Open(const Type& type, std::any payload) = 0;

    template <DefaultWindowClass TWindow>
    Task<TWindow*> Open() {
        return Typed<TWindow>(Open(TWindow::StaticType()));
    }
    // An open window of the type is refreshed in place with the new payload.
    template <PayloadWindowClass TWindow, class TPayload = typename TWindow::Payload>
        requires std::same_as<TPayload, typename TWindow::Payload>
    Task<TWindow*> Open(TPayload payload) {
        return Typed<TWindow>(OpenWith(Opening<TWindow>(nullptr, nullptr, true, Initializer<TWindow>(payload))));
    }
    // From a template of the type or of a class derived from it, under the given layer or the catalogue's. Throws
    // while the type is open.
    template <PayloadWindowClass TWindow, class TPayload = typename TWindow::Payload>
        requires std::same_as<TPayload, typename TWindow::Payload>
    Task<TWindow*> Open(const TWindow& windowTemplate, TPayload payload, const UILayerConfig* uiLayerConfig = nullptr) {
        return Typed<TWindow>(
            OpenWith(Opening<TWindow>(&windowTemplate, uiLayerConfig, false, Initializer<TWindow>(payload))));
    }

    // Queued windows open one after another: each once the one before it has closed. The form with a payload tries
    // at once when `time` is 0, and again after `time` seconds of game time; its task ends after that try.
    virtual void AddQueue(const Type& type) = 0;
    virtual Task<> AddQueue(const Type& type, std::any payload, float time) = 0;
    template <DefaultWindowClass TWindow>
    void AddQueue() {
        AddQueue(TWindow::StaticType());
    }
    template <PayloadWindowClass TWindow, class TPayload = typename TWindow::Payload>
        requires std::same_as<TPayload, typename TWindow::Payload>
    Task<> AddQueue(TPayload payload, float time = 0) {
        return AddQueue(TWindow::StaticType(), std::any(std::move(payload)), time);
    }

    // An animated close leaves a window that can't close open; an immediate one closes it all the same.
    virtual Task<> Close(const Type& type) = 0;
    virtual Task<> CloseAll() = 0;
    virtual void CloseAllImmediate() = 0;
    virtual void CloseImmediate(const Type& type) = 0;
    template <WindowClass TWindow>
    Task<> Close() {
        return Close(TWindow::StaticType());
    }
    template <WindowClass TWindow>
    void CloseImmediate() {
        CloseImmediate(TWindow::StaticType());
    }

    // A window counts as open from its registration, before its open animation, until its close starts.
    virtual bool IsOpen(const Type& type) const = 0;
    virtual bool IsOpenAny() const = 0;
    template <WindowClass TWindow>
    bool IsOpen() const {
        return IsOpen(TWindow::StaticType());
    }

    // Pooling for the whole manager, on by default. It decides for windows made from then on.
    virtual bool IsGeneralCanPool() const = 0;
    virtual void ChangeGeneralCanPool(bool isActive) = 0;

    // Destroys every window, empties the queue and fetches the catalogue; at every gameplay start.
    virtual void Initialize() = 0;

protected:
    virtual Task<Window*> OpenWith(WindowOpening opening) = 0;

    template <class TWindow, class TOpened>
    static Task<TWindow*> Typed(Task<TOpened*> opening) {
        co_return dynamic_cast<TWindow*>(co_await opening);
    }

private:
    template <class TWindow>
    static WindowOpening Opening(const Window* windowTemplate, const UILayerConfig* layer, bool refreshes,
                                 std::function<void(Window&)> initialize) {
        return {&TWindow::StaticType(),
                windowTemplate,
                layer,
                refreshes,
                [](Window& window) { return dynamic_cast<TWindow*>(&window) != nullptr; },
                std::move(initialize)};
    }
    template <class TWindow>
    static std::function<void(Window&)> Initializer(typename TWindow::Payload payload) {
        return [payload = std::move(payload)](Window& window) { static_cast<TWindow&>(window).Initialize(payload); };
    }
};

}  // namespace cr
