#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/object.h"

namespace cr {

// What a rule is asked about, such as one hero. Nearly always nothing.
class ConditionArguments {
public:
    ConditionArguments() = default;
    ConditionArguments(std::initializer_list<const Object*> objects) : _objects(objects) {}

    // The first one that is a T, or null.
    template <class T>
    const T* Find() const {
        for (const Object* object : _objects) {
            if (const T* typed = object ? object->As<T>() : nullptr) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    std::vector<const Object*> _objects;
};

// A rule that says whether something is open, visible or allowed. Its holder passes it to Inject before using it.
// A rule derives from Object and from this, and is held by shared_ptr.
class ICondition {
public:
    using Callback = std::function<void()>;

    virtual ~ICondition() = default;

    virtual bool IsValid(const ConditionArguments& arguments = {}) const = 0;
    // Calls back whenever the answer may have changed, until the group is disposed.
    virtual void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const = 0;
};

}  // namespace cr
