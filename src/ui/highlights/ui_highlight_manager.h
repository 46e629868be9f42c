#pragma once

#include <optional>

#include "app/startup/i_initializable.h"
#include "app/utilities/pool.h"
#include "ui/highlights/i_ui_highlight_manager.h"

namespace cr {

class IConfigProvider;
class IUIManager;
class UIConfig;

// Keeps its highlights in the highlights layer of the current UI root, and reuses them. Those that went with an
// earlier root are never handed out.
class UIHighlightManager : public Object, public IUIHighlightManager, public IInitializableSync {
public:
    void Initialize() override;

    UIHighlight& PlayHighlight(Image& target) override;
    void DisposeHighlight(UIHighlight& highlight) override;

private:
    Handle<UIHighlight> TakeHighlight();

    Injected<IConfigProvider> _configProvider;
    Injected<IUIManager> _uiManager;
    const UIConfig* _uiConfig = nullptr;
    std::optional<Pool<Handle<UIHighlight>>> _elementHighlightPool;
};

}  // namespace cr
