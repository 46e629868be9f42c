#include "app/settings/auto_change_graphic_manager.h"

#include "app/scenes/i_scene_manager.h"
#include "app/settings/i_setting_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"

namespace cr {
namespace {

constexpr double MeasuredSeconds = 5;
// The first seconds of a location are no measure of the machine: the draw rate still holds the loading, the camera
// arrives, the windows of the start open one after another and nothing has stood still long enough to be kept.
// In the window they draw at half the rate of the city that follows, for some seven seconds.
constexpr double SettleSeconds = 10;
constexpr int LowestPercentWithShadows = 75;

}  // namespace

void AutoChangeGraphicManager::Initialize() {
    _sceneManager->OnFinishLoadChanged
        .AddListener(this,
                     [this] {
                         _isInPlay = true;
                         _settleTime = _countFrame = _changeTime = 0;
                     })
        .AddTo(_disposable);
}

// Logic always runs sixty times a second, so the frames that count are the drawn ones.
void AutoChangeGraphicManager::Tick() {
    if (!_isInPlay || !_settingManager->IsAutoChangeResolution()) {
        return;
    }
    if (_settleTime < SettleSeconds) {
        _settleTime += Time().UnscaledDelta;
        return;
    }
    _changeTime += Time().UnscaledDelta;
    _countFrame += static_cast<double>(Time().UnscaledDelta) * Time().DrawRate;
    if (_changeTime < MeasuredSeconds) {
        return;
    }
    const int fps = CeilToInt(static_cast<float>(_countFrame / _changeTime));
    _countFrame = _changeTime = 0;
    if (fps < _settingManager->TargetFPS()) {
        Downgrade();
    }
}

void AutoChangeGraphicManager::Downgrade() {
    const ResolutionItem current = _settingManager->GetCurrentResolutionItem();
    if (_settingManager->GetShadow() && current.Value <= LowestPercentWithShadows) {
        _settingManager->ChangeShadow(false);
        return;
    }
    Log::Warning(Format("<color=green>SetResolution {0}</color>", current.Id + 1));
    _settingManager->ChangeResolution(current.Id + 1, true);
}

}  // namespace cr
