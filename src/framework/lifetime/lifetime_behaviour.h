#pragma once

#include "engine/scene/component.h"
#include "framework/lifetime/lifetime.h"

namespace cr {

// A component that is constructed when it is created, initialized in its first frame and disposed when it is
// destroyed, and that is listed in the Lifetime registry in between.
class LifetimeBehaviour : public Component, public ILifetime {
    REFLECTED(LifetimeBehaviour, Component)

public:
    // For pools, and for those who cannot wait for the engine's hooks. A step that is done already is skipped.
    void ForceConstruct();
    void Pick();
    void Release();

protected:
    virtual void Construct() {}
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Destroy() {}

private:
    void OnCreated() final { ForceConstruct(); }
    void OnFirstFrame() final { Pick(); }
    void OnDestroyed() final;
};

}  // namespace cr
