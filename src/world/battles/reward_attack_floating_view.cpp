/*
 * Shows the shared world pointer at this object until the reward container is opened or the
 * component is disabled, and saves that it need not appear again. A window that starts to open
 * hides the pointer without saving anything.
 */
#include "world/battles/reward_attack_floating_view.h"

#include "app/saves/i_progress_manager.h"
#include "ui/elements/ui_element.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/windows/i_window_manager.h"
#include "world/events/rewards/reward_container.h"

namespace cr {

DESCRIBE(RewardAttackFloatingView::PersistentData) {
    FIELD(PointerShown);
}

DESCRIBE(RewardAttackFloatingView) {
    FIELD(_rewardContainer);
}

void RewardAttackFloatingView::OnEnabled() {
    _data = _progressManager->Get<PersistentData>(SaveKey);
    // Set by Dismiss, not when the pointer appears, so showing it does not use up the hint.
    if (_data->PointerShown) {
        return;
    }
    _rewardContainer->OnOpened.AddListener(this, &RewardAttackFloatingView::Dismiss).AddTo(_disposable);
    const UIRoot* root = _uiManager->Root();
    if (FloatingCanvas* pointer = root ? root->TutorialWorldPointer.Get() : nullptr) {
        pointer->GetObject().SetActive(true);
        pointer->Construct(&GetTransform(), 0, 0);
        if (auto* element = pointer->GetComponent<UIElement>()) {
            element->Show();
        }
    }
    _windowManager->OnStartOpened().AddListener(this, [this](const Type&) { HidePointer(); }).AddTo(_disposable);
}

void RewardAttackFloatingView::Dismiss() {
    // Covers a call before OnEnabled has loaded the data, and the second call when the component
    // is disabled after the container was opened, so the flag is saved once.
    if (!_data || _data->PointerShown) {
        return;
    }
    _data->PointerShown = true;
    _progressManager->Save(SaveKey);
    _disposable.Dispose();
    HidePointer();
}

void RewardAttackFloatingView::HidePointer() const {
    const UIRoot* root = _uiManager->Root();
    const FloatingCanvas* pointer = root ? root->TutorialWorldPointer.Get() : nullptr;
    if (auto* element = pointer ? pointer->GetComponent<UIElement>() : nullptr) {
        element->Hide();
    }
}

}  // namespace cr
