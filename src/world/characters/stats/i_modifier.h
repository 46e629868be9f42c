#pragma once

namespace cr {

// Scales, adds to or replaces a value on its way to being read.
template <class T>
class IModifier {
public:
    virtual ~IModifier() = default;
    virtual T ModifyValue(T value) = 0;
};

template <class Modifier>
class IModifiableAbility {
public:
    virtual ~IModifiableAbility() = default;
    virtual void AddModifier(Modifier& modifier) = 0;
    virtual void RemoveModifier(Modifier& modifier) = 0;
};

}  // namespace cr
