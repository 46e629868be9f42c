#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cr {

class IActivityListener;
class Image;
class PulseButtonAnimation;
class SoundButton;

// Switches a button between usable and not: its listeners' looks, whether it takes touches, and its press pulse and
// sound. A hold button stops repeating once it is switched off. Subclasses add a look of their own.
class BaseChangeUIButtonActivity : public Component {
    REFLECTED(BaseChangeUIButtonActivity, Component)

public:
    // The last state that was applied.
    bool IsActive() const { return _isActive; }
    void ChangeActivity(bool active) { ApplyChangeActivity(active); }
    // Keeps the button touchable while it is switched off, for buttons that explain why they cannot be used.
    void SetActiveClickAlways() { isActiveClickAlways = true; }

protected:
    void OnCreated() override;

    // The listeners first, then the touch, then the pulse and sound.
    virtual void ApplyChangeActivity(bool active);
    virtual void ChangeActivityButtonComponent(bool active);
    virtual void ChangeActivityAnimationComponent(bool active);

    bool isActiveClickAlways = false;

private:
    bool _isActive = true;
    Handle<Image> clickImage;  // what takes the button's touches
    Handle<PulseButtonAnimation> _pulseButtonAnimation;
    Handle<SoundButton> _soundButton;
    std::vector<Handle<IActivityListener>> _listeners;  // on the object and below it
};

}  // namespace cr
