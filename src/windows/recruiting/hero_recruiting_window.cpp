/*
 * Connects the chance button to the preview window.
 */
#include "windows/recruiting/hero_recruiting_window.h"

#include "engine/canvas/controls/button.h"
#include "ui/windows/i_window_manager.h"
#include "windows/recruiting/recruitment_preview_window.h"

namespace cr {

DESCRIBE(HeroRecruitingWindow) {
    FIELD(_previewChanceBtn);
}

void HeroRecruitingWindow::Initialize() {
    // The result of Open is dropped on purpose: nothing here waits for the preview.
    _previewChanceBtn->Clicked.AddListener(this, [this] { (void)_windowManager->Open<RecruitmentPreviewWindow>(); })
        .AddTo(_disposable);
}

}  // namespace cr
