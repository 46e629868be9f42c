#pragma once

#include <cstddef>

#include "engine/types/value_types.h"

// Describing a class lets content name it and fill its fields, and lets saves and copies handle it:
//
//     class Lamp : public Component, public ISwitch {      DESCRIBE(Lamp) {
//         REFLECTED(Lamp, Component)                           FIELD(Brightness);
//     public:                                                  FIELD(_bulb).Optional();
//         float Brightness = 1;                                METHOD(Toggle);
//     ...                                                  }
//
// Interfaces need no description. A class that content and saves never name needs none either.

namespace cr::detail {

template <class Class, class Base>
Type MakeType(void (*describe)(Type&)) {
    Type::Factory factory = nullptr;
    if constexpr (std::is_base_of_v<Object, Class> && std::is_default_constructible_v<Class>) {
        factory = []() -> Object* { return new Class(); };
    }
    const Type* base = nullptr;
    ptrdiff_t baseOffset = 0;
    if constexpr (!std::is_void_v<Base>) {
        constexpr uintptr_t anywhere = 0x10000;
        base = &Base::StaticType();
        baseOffset = reinterpret_cast<uintptr_t>(static_cast<Base*>(reinterpret_cast<Class*>(anywhere))) - anywhere;
    }
    Type type(typeid(Class), factory, base, baseOffset);
    describe(type);
    return type;
}

}  // namespace cr::detail

#define CR_JOIN_(a, b) a##b
#define CR_JOIN(a, b) CR_JOIN_(a, b)

// First in the body of a class derived from Object. `Base::Method()` calls the base class.
#define REFLECTED(Class, ...)                    \
public:                                          \
    using Self = Class;                          \
    using Base = __VA_ARGS__;                    \
    static const ::cr::Type& StaticType();       \
    const ::cr::Type& GetType() const override { \
        return StaticType();                     \
    }                                            \
                                                 \
private:                                         \
    static void Describe(::cr::Type& type);

// First in the body of a plain struct that is held by value or saved as a whole. It stays an aggregate.
#define RECORD(Class)                      \
    using Self = Class;                    \
    using Base = void;                     \
    static const ::cr::Type& StaticType(); \
    static void Describe(::cr::Type& type);

// In the .cpp, followed by the block of FIELD and METHOD lines (which may be empty).
#define DESCRIBE(Class)                                                                                            \
    const ::cr::Type& Class::StaticType() {                                                                        \
        static const ::cr::Type type = ::cr::detail::MakeType<Self, Base>(&Describe);                              \
        return type;                                                                                               \
    }                                                                                                              \
    [[maybe_unused]] static const bool CR_JOIN(described, __COUNTER__) = ::cr::Type::Register(&Class::StaticType); \
    void Class::Describe([[maybe_unused]] ::cr::Type& type)

// REFLECTED and DESCRIBE in one for a class template, followed by the block. Content names only its subclasses.
#define REFLECTED_TEMPLATE(Class, ...)                                                \
public:                                                                               \
    using Self = Class;                                                               \
    using Base = __VA_ARGS__;                                                         \
    static const ::cr::Type& StaticType() {                                           \
        static const ::cr::Type type = ::cr::detail::MakeType<Self, Base>(&Describe); \
        return type;                                                                  \
    }                                                                                 \
    const ::cr::Type& GetType() const override {                                      \
        return StaticType();                                                          \
    }                                                                                 \
                                                                                      \
private:                                                                              \
    static void Describe([[maybe_unused]] ::cr::Type& type)

#define FIELD(member) type.AddField(#member, offsetof(Self, member), ::cr::ValueTypeOf<decltype(Self::member)>())
// A method without parameters that content may wire to an event through a MethodCall.
#define METHOD(name) type.AddMethod(#name, [](::cr::Object& object) { static_cast<Self&>(object).name(); })
