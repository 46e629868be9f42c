#pragma once

#include "engine/frame/engine.h"
#include "framework/updates/engine_component_list.h"
#include "framework/updates/updatable.h"

namespace cr {

class ITimeScaleModifier {
public:
    virtual ~ITimeScaleModifier() = default;
    virtual float TimeScale() const = 0;
};

// Calls the registered updatables. An item added during a pass is called in it; one that fails is logged and stays.
class UpdateManager : public EngineSystem {
public:
    // The engine's time scale becomes the product of the modifiers, as they are at that moment.
    void AddTimeScaleModifier(ITimeScaleModifier& modifier);
    void RemoveTimeScaleModifier(ITimeScaleModifier& modifier);

private:
    friend class IUpdatable;
    friend class ILateUpdatable;
    friend class IFixedUpdatable;

    void OnPhase(FramePhase phase) override;
    void ApplyTimeScale();

    std::vector<Handle<ITimeScaleModifier>> _modifiers;
    EngineComponentList<IUpdatable> _updatables;
    EngineComponentList<ILateUpdatable> _lateUpdatables;
    EngineComponentList<IFixedUpdatable> _fixedUpdatables;
};

}  // namespace cr
