#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace cr {

class Type;
class Work;

// The identity of one object. It is never reused, so it stays safe to compare after the object has gone.
// Its value differs from run to run: never save it or sort by it.
struct ObjectId {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool IsAlive() const;
    uint64_t Value() const { return uint64_t{Generation} << 32 | Slot; }
    bool operator==(const ObjectId&) const = default;
};

// A programming or content error. It aborts the operation; the frame loop logs it and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws an Error unless the condition holds.
void Require(bool condition, std::string_view message);

// The class's name as content writes it: "Window", "parts::Icon".
std::string ClassName(const std::type_info& type);

// The root of everything that has an identity, owns subscriptions and tasks, or is named by class in content:
// components, services, assets, conditions, rewards. A copy is a new object with an identity of its own.
class Object {
public:
    using Self = Object;

    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    static const Type& StaticType();
    virtual const Type& GetType() const;

    ObjectId GetInstanceID() const;
    // How the log names this object.
    virtual std::string ToString() const;

    // This object as a class or interface that it has, else null.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    // Runs each time the object is injected: for a component before any OnCreated of its tree, for a service once
    // all are bound, for an inline object (a condition, a step) whenever its holder passes it to Inject.
    virtual void OnInjected() {}
    // Runs once for everything read from content, after all of it has loaded. Call Require to refuse the data.
    virtual void Validate() const {}

    // Makes a task or tween end with this object.
    void Own(const std::shared_ptr<Work>& work) const;

protected:
    // Stops the owned work and empties every handle to this object.
    void Expire();

private:
    friend class Container;
    friend class SceneGraph;

    mutable ObjectId _id;  // taken on first use, since most values never need one
    mutable std::unique_ptr<std::vector<std::weak_ptr<Work>>> _work;
};

// The Object behind a class or interface pointer.
template <class T>
Object* ObjectOf(T* pointer) {
    auto* target = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_base_of_v<Object, T>) {
        return target;
    } else {
        return dynamic_cast<Object*>(target);
    }
}

namespace detail {
extern uint32_t* generations;
}

inline bool ObjectId::IsAlive() const {
    return Slot != 0 && detail::generations[Slot] == Generation;
}

}  // namespace cr

template <>
struct std::hash<cr::ObjectId> {
    size_t operator()(cr::ObjectId id) const noexcept { return id.Value(); }
};
