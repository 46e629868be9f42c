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
    // Each item once; IUpdatable::EnableUpdates and its kin call these.
    static void AddUpdatable(IUpdatable& item);
    static void RemoveUpdatable(IUpdatable& item);
    static void AddLateUpdatable(ILateUpdatable& item);
    static void RemoveLateUpdatable(ILateUpdatable& item);
    static void AddFixedUpdatable(IFixedUpdatable& item);
    static void RemoveFixedUpdatable(IFixedUpdatable& item);

    // The engine's time scale becomes the product of the modifiers, as they are at that moment.
    void AddTimeScaleModifier(ITimeScaleModifier& modifier);
    void RemoveTimeScaleModifier(ITimeScaleModifier& modifier);

private:
    void OnPhase(FramePhase phase) override;
    void ApplyTimeScale();

    std::vector<Handle<ITimeScaleModifier>> _modifiers;
    EngineComponentList<IUpdatable> _updatables;
    EngineComponentList<ILateUpdatable> _lateUpdatables;
    EngineComponentList<IFixedUpdatable> _fixedUpdatables;
};

}  // namespace cr
