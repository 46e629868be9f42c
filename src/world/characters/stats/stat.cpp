/*
 * Computes a number by passing a base value through modifiers in the order of their places.
 * Removal empties a place instead of closing the gap, so the other modifiers keep their order.
 */
#include "world/characters/stats/stat.h"

namespace cr {

DESCRIBE(Stat) {
    FIELD(BaseValue);
    FIELD(Modifiable);
}

float Stat::GetValue() const {
    float value = BaseValue;
    for (IModifier<float>* modifier : _modifiers) {
        // The handle is empty for a removed or destroyed modifier.
        if (modifier && Modifiable) {
            value = modifier->ModifyValue(value);
        }
    }
    return value;
}

float Stat::ChangeBaseValue(float value) {
    const float old = GetValue();
    BaseValue = value;
    OnChange.Invoke(old, GetValue());
    // This is the base value, not the modified one that listeners receive.
    return BaseValue;
}

void Stat::AddModifier(IModifier<float>& modifier) {
    if (std::ranges::find(_modifiers, &modifier, &Handle<IModifier<float>>::Get) != _modifiers.end()) {
        return;
    }
    const float old = GetValue();
    if (_freedPlaces.empty()) {
        _modifiers.emplace_back(modifier);
    } else {
        // If places 0 and then 1 were freed, the next modifier takes 1 and the one after it 0.
        _modifiers[_freedPlaces.back()] = modifier;
        _freedPlaces.pop_back();
    }
    OnChange.Invoke(old, GetValue());
}

void Stat::RemoveModifier(IModifier<float>& modifier) {
    const auto place = std::ranges::find(_modifiers, &modifier, &Handle<IModifier<float>>::Get);
    if (place == _modifiers.end()) {
        return;
    }
    const float old = GetValue();
    *place = nullptr;
    _freedPlaces.push_back(place - _modifiers.begin());
    // With every place free, the order starts over from an empty list.
    if (_freedPlaces.size() == _modifiers.size()) {
        RemoveAllModifiers();
    }
    OnChange.Invoke(old, GetValue());
}

void Stat::RemoveAllModifiers() {
    _modifiers.clear();
    _freedPlaces.clear();
}

}  // namespace cr
