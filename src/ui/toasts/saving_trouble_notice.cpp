#include "ui/toasts/saving_trouble_notice.h"

#include "app/saves/i_progress_container.h"
#include "app/scenes/i_scene_manager.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"
#include "engine/localization/localized_string.h"
#include "ui/toasts/i_system_message_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

namespace {

// The windows that a start queues open one after another; a toast waits until they have had their turn.
constexpr double QuietTime = 1;

}  // namespace

void SavingTroubleNotice::Initialize() {
    _sceneManager->OnFinishLoadChanged.AddListener(this, [this] { _isInPlay = true; }).AddTo(_disposable);
}

void SavingTroubleNotice::Tick() {
    if (!_progressContainer->CannotSave() && !Engine::Current().GetHost().Preferences().CannotSave()) {
        _isTold = false;
        return;
    }
    // Told on the city, so that the toast hides no window's text or buttons.
    const double now = Engine::Current().Time().UnscaledNow;
    if (!_isInPlay || _isTold || _windowManager->IsOpenAny()) {
        _quietSince = now;
    } else if (now - _quietSince >= QuietTime) {
        _isTold = true;
        _systemMessageManager->CreateMessage(Translate("Saves/CannotSave"));
    }
}

}  // namespace cr
