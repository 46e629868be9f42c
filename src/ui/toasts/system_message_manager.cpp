#include "ui/toasts/system_message_manager.h"

#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "ui/elements/ui_element.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/toasts/system_message_config.h"
#include "ui/toasts/system_message_popup.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

void SystemMessageManager::CreateMessage(std::string_view text) {
    Show(_systemMsgGeneralPopupPool, &SystemMessageConfig::GeneralPopup, text);
}

void SystemMessageManager::CreateAttantionMessage(std::string_view text) {
    Show(_systemMsgAttantionPopupPool, &SystemMessageConfig::AttantionPopup, text);
}

void SystemMessageManager::Show(std::optional<PopupPool>& pool, Handle<SystemMessagePopup> SystemMessageConfig::* look,
                                std::string_view text) {
    if (!_config) {
        _config = &_configProvider->Get<SystemMessageConfig>();
        // A window that opens over a toast on its way takes the screen: the toast fades out at once rather than show
        // through or peek out from under it. One that comes while the window opens keeps clear of its texts and
        // buttons once it stands, where they stay.
        if (_config->KeepClearOf) {
            _windowManager->OnStartOpened().AddListener(this, [this](const Type&) { DismissShowing(); });
            _windowManager->OnOpened().AddListener(this, [this](const Type&) { PlaceShowingClear(); });
        }
    }
    if (!pool) {
        // A toast goes back to its pool by the one subscription that it gets when it is made.
        pool.emplace([this, &pool, look]() -> Handle<SystemMessagePopup> {
            RectTransform& layer = _uiManager->Root()->Layer(_config->Layer);
            SystemMessagePopup& popup = _objectCreator->Instantiate(*(_config->*look), &layer.GetTransform());
            const Handle<SystemMessagePopup> handle = popup;
            popup.OnClosed.AddListener(this, [&pool, handle] { pool->Release(handle); });
            _made.push_back(handle);
            return handle;
        });
    }
    const SceneObject& layer = _uiManager->Root()->Layer(_config->Layer).GetObject();
    while (true) {
        const Handle<SystemMessagePopup> popup = pool->Get();
        if (!popup->IsBeingDestroyed() && popup->GetObject().IsInside(layer)) {
            popup->PlaceClearOf(KeptClear());
            popup->Initialize(text);
            return;
        }
    }
}

void SystemMessageManager::DismissShowing() {
    std::erase_if(
        _made, [](const Handle<SystemMessagePopup>& popup) { return popup == nullptr || popup->IsBeingDestroyed(); });
    for (const Handle<SystemMessagePopup>& popup : _made) {
        if (popup->GetObject().IsActiveInHierarchy()) {
            popup->Dismiss();
        }
    }
}

void SystemMessageManager::PlaceShowingClear() {
    std::erase_if(
        _made, [](const Handle<SystemMessagePopup>& popup) { return popup == nullptr || popup->IsBeingDestroyed(); });
    std::vector<Rect> keepClear;
    bool found = false;
    for (const Handle<SystemMessagePopup>& popup : _made) {
        if (!popup->GetObject().IsActiveInHierarchy()) {
            continue;
        }
        if (!found) {
            keepClear = KeptClear();
            found = true;
        }
        popup->PlaceClearOf(keepClear);
    }
}

// The screen rectangles of the texts and buttons that show in the open windows and on the HUD: its counters, its
// buttons down the sides and its quest bar.
std::vector<Rect> SystemMessageManager::KeptClear() const {
    std::vector<Rect> rects;
    if (!_config->KeepClearOf) {
        return rects;
    }
    const UIRoot& root = *_uiManager->Root();
    // A HUD that a window has faded out is no longer in the way.
    const bool isHudShown = root.Hud && root.Hud->IsActive();
    for (const SceneObject* layer :
         {&root.Layer(_config->KeepClearOf).GetObject(), isHudShown ? &root.Hud->GetObject() : nullptr}) {
        if (!layer || !layer->IsActiveInHierarchy()) {
            continue;
        }
        for (const Label* label : layer->GetComponentsInChildren<Label>()) {
            if (label->IsActiveAndEnabled() && !label->Text().empty()) {
                rects.push_back(label->GetRectTransform().ScreenRect());
            }
        }
        for (const Button* button : layer->GetComponentsInChildren<Button>()) {
            if (button->IsActiveAndEnabled()) {
                rects.push_back(button->GetObject().GetComponent<RectTransform>()->ScreenRect());
            }
        }
    }
    return rects;
}

}  // namespace cr
