#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace cr {

// A named moment of an animation. The asset itself is its identity.
class AnimationEventConfig : public Asset {
    REFLECTED(AnimationEventConfig, Asset)
};

// Carries animation events from an animator's object down to its own.
class AnimationEventReceiver : public Component {
    REFLECTED(AnimationEventReceiver, Component)

public:
    DisposableAction<const AnimationEventConfig*> EventReceived;

    void HandleEvent(const AnimationEventConfig* event) { EventReceived.Invoke(event); }

private:
    void OnCreated() override;
};

}  // namespace cr
