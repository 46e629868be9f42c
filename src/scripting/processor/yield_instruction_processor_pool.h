#pragma once

#include "app/utilities/pool.h"
#include "scripting/processor/yield_instruction_processor.h"

namespace cr {

// Makes processors on objects of their own, which outlast every scene.
class YieldInstructionProcessorFactory {
public:
    YieldInstructionProcessor& Create();

private:
    Handle<SceneObject> _parent;
};

// The service that lends processors. Neither lending nor taking back stops runs or clears variables.
class YieldInstructionProcessorPool : public Object {
public:
    YieldInstructionProcessor& Spawn() { return *_pool.Get(); }
    void Despawn(YieldInstructionProcessor& processor) { _pool.Release(processor); }
    // Forgets the idle processors without destroying them.
    void Clear() { _pool = NewPool(); }

private:
    Pool<Handle<YieldInstructionProcessor>> NewPool();

    YieldInstructionProcessorFactory _factory;
    Pool<Handle<YieldInstructionProcessor>> _pool = NewPool();
};

}  // namespace cr
