#pragma once

#include "scripting/processor/base_yield_instruction.h"

// The control flow of scripts. Every child is a run of its own, which the processor disposes.
namespace cr {

class ICondition;

class CompositeYieldInstruction : public BaseYieldInstruction {
    REFLECTED(CompositeYieldInstruction, BaseYieldInstruction)

public:
    explicit CompositeYieldInstruction(InstructionList instructions = {}) : Instructions(std::move(instructions)) {}

    InstructionList Instructions;

    void OnInjected() override;

protected:
    CompositeYieldInstruction(std::string name, InstructionList instructions)
        : Base(std::move(name)), Instructions(std::move(instructions)) {}
};

// One after another.
class Sequence : public CompositeYieldInstruction {
    REFLECTED(Sequence, CompositeYieldInstruction)

public:
    using Base::Base;
    Routine Execute(YieldInstructionProcessor& processor) override;
};

// All together, until the last has ended.
class WaitAll : public CompositeYieldInstruction {
    REFLECTED(WaitAll, CompositeYieldInstruction)

public:
    using Base::Base;
    Routine Execute(YieldInstructionProcessor& processor) override;
};

// All together, until the first has ended. The others go on.
class WaitAny : public CompositeYieldInstruction {
    REFLECTED(WaitAny, CompositeYieldInstruction)

public:
    using Base::Base;
    Routine Execute(YieldInstructionProcessor& processor) override;
};

enum class ParallelCompleteType { WhenAny, WhenAll };

// A WaitAny or a WaitAll.
class Parallel : public CompositeYieldInstruction {
    REFLECTED(Parallel, CompositeYieldInstruction)

public:
    explicit Parallel(InstructionList instructions = {}) : Base("Parallel", std::move(instructions)) {}

    ParallelCompleteType CompleteType = ParallelCompleteType::WhenAny;

    Routine Execute(YieldInstructionProcessor& processor) override;
};

// Starts all and ends a frame later, while they go on.
class SyncSequence : public CompositeYieldInstruction {
    REFLECTED(SyncSequence, CompositeYieldInstruction)

public:
    explicit SyncSequence(InstructionList instructions = {}) : Base("SyncSequence", std::move(instructions)) {}

    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool _debug = false;  // logs each child's name as an error
};

// Runs one of two lists in order. It decides once, at its start.
class IfElse : public BaseYieldInstruction {
    REFLECTED(IfElse, BaseYieldInstruction)

public:
    explicit IfElse(InstructionList ifInstructions = {}, InstructionList elseInstructions = {})
        : Base("IfElse"), IfInstructions(std::move(ifInstructions)), ElseInstructions(std::move(elseInstructions)) {}

    std::shared_ptr<ICondition> Condition;
    InstructionList IfInstructions;
    InstructionList ElseInstructions;

    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override;
};

}  // namespace cr
