#pragma once

#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/types/reflection.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

// A number that passes through its modifiers each time it is read.
class Stat : public IModifiableAbility<IModifier<float>> {
public:
    RECORD(Stat)

    // Writing these raises nothing.
    float BaseValue = 0;
    bool Modifiable = true;

    // The old and the new value.
    DisposableAction<float, float> OnChange;

    float GetValue() const;
    // Raises OnChange even for the same value.
    float ChangeBaseValue(float value);

    // A modifier is an Object, is held at most once, and stops counting when it is destroyed. They apply in order of
    // addition, except that a new one takes the place of the one removed last.
    void AddModifier(IModifier<float>& modifier) override;
    void RemoveModifier(IModifier<float>& modifier) override;
    // Raises nothing.
    void RemoveAllModifiers();

private:
    std::vector<Handle<IModifier<float>>> _modifiers;
    std::vector<size_t> _freedPlaces;
};

}  // namespace cr
