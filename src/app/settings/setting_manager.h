/*
 * Declares the settings service and the record it saves. Getters read straight from that record,
 * while setters for the switches hand a reference to one of its fields to Switch, which writes,
 * saves and applies.
 */
#pragma once

#include "app/saves/saved.h"
#include "app/settings/i_setting_manager.h"
#include "app/startup/i_initializable.h"

namespace cr {

class IAudioManager;

// The game always starts at full resolution; the saved step is only where the next downgrade goes on from.
class SettingManager : public Object, public ISettingManager, public IInitializableSync {
public:
    // The initial values here stand for a setting until a saved one replaces it.
    struct PersistentData {
        RECORD(PersistentData)

        bool IsSound = true;
        bool IsMusic = true;
        bool IsShadow = true;
        bool IsAutoChangeResolution = true;
        int CurrentResolutionId = 0;
        std::string LanguageCode;
    };

    void Initialize() override;

    // The check on _data makes the switches read false before loading; the setters have no such
    // check and need a loaded record.
    bool IsMusicOn() const override { return _data && _data->IsMusic; }
    void SetIsMusicOn(bool on) override { Switch(_data->IsMusic, on); }
    bool IsSoundOn() const override { return _data && _data->IsSound; }
    void SetIsSoundOn(bool on) override { Switch(_data->IsSound, on); }

    bool IsAutoChangeResolution() const override { return _data && _data->IsAutoChangeResolution; }
    void SetIsAutoChangeResolution(bool on) override { Switch(_data->IsAutoChangeResolution, on); }
    int TargetFPS() const override { return 30; }

    bool GetShadow() const override { return _data && _data->IsShadow; }
    void ChangeShadow(bool on) override { Switch(_data->IsShadow, on); }
    // Unlike the switches, this needs _data to be loaded.
    int GetCurrentResolutionId() const override { return _data->CurrentResolutionId; }
    ResolutionItem GetCurrentResolutionItem() const override;
    void ChangeResolution(int id, bool applyNow) override;

private:
    // The reference must point into _data, because SaveAndApply saves and applies that record
    // only.
    void Switch(bool& setting, bool on);
    void SaveAndApply();

    Saved<PersistentData> _data;
    Injected<IAudioManager> _audioManager;
};

}  // namespace cr
