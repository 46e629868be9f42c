#pragma once

namespace cr {

// One step of the render resolution, as a percentage of the native size.
struct ResolutionItem {
    int Id = 0;
    int Value = 100;
};

// The player's settings. Every change is saved and applied at once. The switches read false until they are loaded.
class ISettingManager {
public:
    virtual ~ISettingManager() = default;

    virtual bool IsMusicOn() const = 0;
    virtual void SetIsMusicOn(bool on) = 0;
    virtual bool IsSoundOn() const = 0;
    virtual void SetIsSoundOn(bool on) = 0;

    // Whether the graphics are lowered while the frame rate stays below TargetFPS.
    virtual bool IsAutoChangeResolution() const = 0;
    virtual void SetIsAutoChangeResolution(bool on) = 0;
    virtual int TargetFPS() const = 0;

    virtual bool GetShadow() const = 0;
    virtual void ChangeShadow(bool on) = 0;
    virtual int GetCurrentResolutionId() const = 0;
    virtual ResolutionItem GetCurrentResolutionItem() const = 0;
    // An unknown step stands for the last.
    virtual void ChangeResolution(int id, bool applyNow) = 0;
};

}  // namespace cr
