/*
 * Keeps the player's settings in a saved record and pushes them to the audio manager and the
 * renderer. Initialize must run first, since it loads the record that the other methods read and
 * write. Each change goes into the record and then through SaveAndApply; the render scale is set
 * apart from that, in ChangeResolution.
 */
#include "app/settings/setting_manager.h"

#include "app/audio/i_audio_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/world_renderer.h"

namespace cr {
namespace {

constexpr int LastResolutionId = 10;
constexpr int PercentPerResolutionStep = 5;

}  // namespace

DESCRIBE(SettingManager::PersistentData) {
    FIELD(IsSound);
    FIELD(IsMusic);
    FIELD(IsShadow);
    FIELD(IsAutoChangeResolution);
    FIELD(CurrentResolutionId);
    FIELD(LanguageCode);
}

void SettingManager::Initialize() {
    _data.Load("Setting");
    // Keeps a saved step within 0 to 10, so the percentage stays between 100 and 50.
    _data->CurrentResolutionId = Clamp(_data->CurrentResolutionId, 0, LastResolutionId);
    SaveAndApply();
}

ResolutionItem SettingManager::GetCurrentResolutionItem() const {
    // Step 3 gives 100 - 5 * 3 = 85 percent.
    return {_data->CurrentResolutionId, 100 - PercentPerResolutionStep * _data->CurrentResolutionId};
}

void SettingManager::ChangeResolution(int id, bool applyNow) {
    // Both -1 and 11 become 10, so a caller may keep asking for the current step plus one.
    _data->CurrentResolutionId = id < 0 || id > LastResolutionId ? LastResolutionId : id;
    const int percent = GetCurrentResolutionItem().Value;
    if (applyNow) {
        System<WorldRenderer>().RenderScale = static_cast<float>(percent) / 100;
    }
    SaveAndApply();
    Log::Info(Format("For test: change resolution {0}", percent));
}

void SettingManager::Switch(bool& setting, bool on) {
    setting = on;
    SaveAndApply();
}

void SettingManager::SaveAndApply() {
    _data.Save();
    _audioManager->SetMasterVolume(_data->IsMusic ? 1 : 0);
    _audioManager->SetSoundVolume(_data->IsSound ? 1 : 0);
    System<WorldRenderer>().ShadowsEnabled = _data->IsShadow;
}

}  // namespace cr
