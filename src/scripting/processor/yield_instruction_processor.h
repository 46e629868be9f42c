#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "scripting/processor/i_yield_instruction.h"
#include "scripting/providers/i_object_provider.h"

namespace cr {

// Runs the steps of scripts, and holds the variables that they share.
class YieldInstructionProcessor : public Component {
    REFLECTED(YieldInstructionProcessor, Component)

public:
    // Runs the first step now. The task ends after the run has been disposed. It never fails: a failure is logged,
    // and those who wait go on.
    Task<> Run(Routine routine, std::function<void()> dispose = {});
    Task<> Run(const std::shared_ptr<IYieldInstruction>& instruction);
    // Starts them all in order, unless one of them stops the processor. `beforeEach` may be empty.
    std::vector<Task<>> RunTogether(const InstructionList& instructions,
                                    const std::function<void(const IYieldInstruction&)>& beforeEach = {});

    // Stops and disposes every run, and forgets the variables. It may be called from inside a run.
    void Stop();

    void AddVariable(const std::string& key, ScriptValue value) { _variables[key] = std::move(value); }
    void RemoveVariable(const std::string& key) { _variables.erase(key); }

    // T is std::string or a class, which comes as a pointer that is null once the object has gone. A value of
    // another kind is an error, and for GetVariable so is a missing key.
    template <class T>
    auto GetVariable(const std::string& key) const {
        const auto found = _variables.find(key);
        Require(found != _variables.end(), "There is no script variable " + key);
        const auto* object = std::get_if<Handle<Object>>(&found->second);
        const bool isEmpty = object && !*object;
        if constexpr (std::is_same_v<T, std::string>) {
            Require(isEmpty || !object, "The script variable " + key + " is not a text");
            return isEmpty ? std::string() : std::get<std::string>(found->second);
        } else {
            T* typed = object && !isEmpty ? (*object)->template As<T>() : nullptr;
            Require(isEmpty || typed, "The script variable " + key + " is not a " + ClassName(typeid(T)));
            return typed;
        }
    }
    template <class T>
    auto TryGetVariable(const std::string& key) const {
        return _variables.contains(key) ? std::optional(GetVariable<T>(key)) : std::nullopt;
    }

private:
    struct ActiveRun {
        Task<> Work;
        std::function<void()> Dispose;
    };

    Task<> Watch(std::shared_ptr<ActiveRun> run);
    void DisposeRun(const ActiveRun& run) const;

    std::vector<std::shared_ptr<ActiveRun>> _disposers;
    std::map<std::string, ScriptValue> _variables;
    int _stopCount = 0;
};

}  // namespace cr
