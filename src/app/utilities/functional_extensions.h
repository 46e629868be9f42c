#pragma once

#include <concepts>
#include <functional>
#include <vector>

namespace cr {

// Chaining helpers. An empty function is skipped.
struct FunctionalExtensions {
    // Runs the action on every element in order, and gives the sequence back.
    template <class Sequence, class Action>
    static Sequence& Foreach(Sequence& sequence, const Action& action) {
        if (IsSet(action)) {
            for (auto& element : sequence) {
                action(element);
            }
        }
        return sequence;
    }
    // With the element's index.
    template <class T, class Action>
        requires std::invocable<const Action&, T&, int>
    static std::vector<T>& Foreach(std::vector<T>& array, const Action& action) {
        if (IsSet(action)) {
            for (int i = 0; i < static_cast<int>(array.size()); ++i) {
                action(array[i], i);
            }
        }
        return array;
    }
    template <class T, class Selector>
    static auto Select(const std::vector<T>& array, const Selector& selector) {
        std::vector<std::invoke_result_t<const Selector&, const T&, int>> selected;
        selected.reserve(array.size());
        for (int i = 0; i < static_cast<int>(array.size()); ++i) {
            selected.push_back(selector(array[i], i));
        }
        return selected;
    }
    template <class T, class Selector>
    static auto Return(T& object, const Selector& selector) {
        return selector(object);
    }
    // Runs the action on the object, if the flag (or the condition, asked once) holds, and gives the object back.
    template <class T, class Action>
    static T& With(T& object, const Action& action) {
        return With(object, action, true);
    }
    template <class T, class Action, std::same_as<bool> Flag>
    static T& With(T& object, const Action& action, Flag when) {
        if (when && IsSet(action)) {
            action(object);
        }
        return object;
    }
    template <class T, class Action, std::predicate Condition>
    static T& With(T& object, const Action& action, const Condition& condition) {
        return With(object, action, static_cast<bool>(condition()));
    }

private:
    template <class Action>
    static bool IsSet(const Action& action) {
        if constexpr (requires { static_cast<bool>(action); }) {
            return static_cast<bool>(action);
        } else {
            return true;
        }
    }
};

}  // namespace cr
