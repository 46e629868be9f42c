#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "ui/windows/i_window_manager.h"
#include "ui/windows/window.h"

namespace cr {

class IConfigProvider;
class IObjectCreator;
class IUIManager;
class WindowsConfig;

// Windows open under a layer of the current UI root, taken from the pool or made from the catalogue's template.
// A pooled object serves only the template that it was made from. The queue shows one window at a time and moves on
// when a window of its head's type has closed, however that window was opened.
class WindowManager : public Object, public IWindowManager {
public:
    const DisposableAction<const Type&>& OnOpened() const override { return _onOpened; }
    const DisposableAction<const Type&>& OnClosed() const override { return _onClosed; }
    const DisposableAction<const Type&>& OnStartOpened() const override { return _onStartOpened; }
    const DisposableAction<const Type&>& OnStartClosed() const override { return _onStartClosed; }

    using IWindowManager::TryGetWindow;
    Window* TryGetWindow(const Type& type) const override;

    using IWindowManager::Open;
    Task<IWindow*> Open(const Type& type) override;
    Task<IPayloadWindow*> Open(const Type& type, std::any payload) override;

    using IWindowManager::AddQueue;
    void AddQueue(const Type& type) override;
    Task<> AddQueue(const Type& type, std::any payload, float time) override;

    using IWindowManager::Close;
    using IWindowManager::CloseImmediate;
    Task<> Close(const Type& type) override { return CloseWindow(&type); }
    Task<> CloseAll() override;
    void CloseAllImmediate() override;
    void CloseImmediate(const Type& type) override;

    using IWindowManager::IsOpen;
    bool IsOpen(const Type& type) const override { return IsWindowType(type) && _openedWindows.contains(&type); }
    bool IsOpenAny() const override { return !_openedWindows.empty(); }

    bool IsGeneralCanPool() const override { return _isGeneralCanPool; }
    void ChangeGeneralCanPool(bool isActive) override { _isGeneralCanPool = isActive; }

    void Initialize() override;

protected:
    Task<Window*> OpenWith(WindowOpening opening) override;

private:
    // What an open does when its type is still registered once the others have closed.
    enum class WhenRegistered { Refuse, Fail, Refresh };

    // Logs the type that isn't one.
    static bool IsWindowType(const Type& type);
    Task<Window*> OpenWindow(WindowOpening opening, WhenRegistered whenRegistered, const char* kindMessage);
    Window& Take(const Window& windowTemplate, const UILayerConfig* layer, bool& isNew);
    Task<> CloseWindow(const Type* type);
    Task<> QueueWindow(const Type* type, std::any payload, float time);
    void TryOpenQueue();
    Task<> WatchQueueHead(Task<> opening, int head);
    void OnQueueHeadClosed(const Type& type);
    void DropQueueHead();

    Injected<IObjectCreator> _objectCreator;
    Injected<IConfigProvider> _configProvider;
    Injected<IUIManager> _uiManager;
    OrderedMap<const Type*, Handle<Window>> _openedWindows;
    std::unordered_map<const Window*, Handle<Window>> _poolWindows;  // by the template that each was made from
    std::vector<const Type*> _queueWindows;
    std::vector<std::any> _queueIPayload;  // empty for none
    bool _isGeneralCanPool = true;
    DisposableAction<const Type&> _onOpened;
    DisposableAction<const Type&> _onClosed;
    DisposableAction<const Type&> _onStartOpened;
    DisposableAction<const Type&> _onStartClosed;
    const WindowsConfig* _windowsConfig = nullptr;
    bool _canOpenQueue = true;
    Subscription _queueListener;
    int _queueHead = 0;  // counts the heads opened, so that a late failure of an earlier one is ignored
};

}  // namespace cr
