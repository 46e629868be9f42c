/*
 * Builds each processor on a new child object of one shared parent, which is made on first need
 * and made again if its handle has gone empty, and gives the pool handles to the processors.
 */
#include "scripting/processor/yield_instruction_processor_pool.h"

namespace cr {

YieldInstructionProcessor& YieldInstructionProcessorFactory::Create() {
    if (!_parent) {
        _parent = SceneObject::Create("Yield Instruction Processors");
        _parent->KeepAcrossScenes();
    }
    return SceneObject::Create("Yield Instruction Processor", &_parent->GetTransform())
        .AddComponent<YieldInstructionProcessor>();
}

Pool<Handle<YieldInstructionProcessor>> YieldInstructionProcessorPool::NewPool() {
    return Pool<Handle<YieldInstructionProcessor>>([this] { return Handle(_factory.Create()); });
}

}  // namespace cr
