#pragma once

#include <optional>
#include <vector>

#include "app/utilities/pool.h"
#include "engine/core/math.h"
#include "ui/toasts/i_system_message_manager.h"

namespace cr {

class IConfigProvider;
class IObjectCreator;
class IUIManager;
class IWindowManager;
class SystemMessageConfig;
class SystemMessagePopup;

// Keeps a pool of toasts of each look in the toasts layer of the current UI root. Toasts that went with an earlier
// root are never handed out.
class SystemMessageManager : public Object, public ISystemMessageManager {
public:
    void CreateMessage(std::string_view text) override;
    void CreateAttantionMessage(std::string_view text) override;

private:
    using PopupPool = Pool<Handle<SystemMessagePopup>>;

    void Show(std::optional<PopupPool>& pool, Handle<SystemMessagePopup> SystemMessageConfig::* look,
              std::string_view text);
    std::vector<Rect> KeptClear() const;
    // Moves the toasts that are showing clear of the open windows.
    void PlaceShowingClear();
    void DismissShowing();

    Injected<IUIManager> _uiManager;
    Injected<IConfigProvider> _configProvider;
    Injected<IObjectCreator> _objectCreator;
    Injected<IWindowManager> _windowManager;
    std::optional<PopupPool> _systemMsgGeneralPopupPool;
    std::optional<PopupPool> _systemMsgAttantionPopupPool;
    const SystemMessageConfig* _config = nullptr;
    std::vector<Handle<SystemMessagePopup>> _made;  // every toast of the pools, showing or not
};

}  // namespace cr
