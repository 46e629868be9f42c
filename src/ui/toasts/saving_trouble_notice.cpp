#include "ui/toasts/saving_trouble_notice.h"

#include "app/saves/i_progress_container.h"
#include "app/scenes/i_scene_manager.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"
#include "engine/localization/localized_string.h"
#include "ui/toasts/i_system_message_manager.h"

namespace cr {

void SavingTroubleNotice::Initialize() {
    _sceneManager->OnFinishLoadChanged.AddListener(this, [this] { _isInPlay = true; }).AddTo(_disposable);
}

void SavingTroubleNotice::Tick() {
    if (!_progressContainer->CannotSave() && !Engine::Current().GetHost().Preferences().CannotSave()) {
        _isTold = false;
    } else if (_isInPlay && !_isTold) {
        _isTold = true;
        _systemMessageManager->CreateMessage(Translate("Saves/CannotSave"));
    }
}

}  // namespace cr
