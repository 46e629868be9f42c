#include "ui/toasts/system_message_manager.h"

#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/toasts/system_message_config.h"
#include "ui/toasts/system_message_popup.h"

namespace cr {

void SystemMessageManager::CreateMessage(std::string_view text) {
    Show(_systemMsgGeneralPopupPool, &SystemMessageConfig::GeneralPopup, text);
}

void SystemMessageManager::CreateAttantionMessage(std::string_view text) {
    Show(_systemMsgAttantionPopupPool, &SystemMessageConfig::AttantionPopup, text);
}

void SystemMessageManager::Show(std::optional<PopupPool>& pool, Handle<SystemMessagePopup> SystemMessageConfig::* look,
                                std::string_view text) {
    if (!pool) {
        _config = &_configProvider->Get<SystemMessageConfig>();
        // A toast goes back to its pool by the one subscription that it gets when it is made.
        pool.emplace([this, &pool, look]() -> Handle<SystemMessagePopup> {
            RectTransform& layer = _uiManager->Root()->Layer(_config->Layer);
            SystemMessagePopup& popup = _objectCreator->Instantiate(*(_config->*look), &layer.GetTransform());
            const Handle<SystemMessagePopup> handle = popup;
            popup.OnClosed.AddListener(this, [&pool, handle] { pool->Release(handle); });
            return handle;
        });
    }
    const SceneObject& layer = _uiManager->Root()->Layer(_config->Layer).GetObject();
    while (true) {
        const Handle<SystemMessagePopup> popup = pool->Get();
        if (!popup->IsBeingDestroyed() && popup->GetObject().IsInside(layer)) {
            popup->Initialize(text);
            return;
        }
    }
}

}  // namespace cr
