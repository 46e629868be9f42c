#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

class MaterialPropertyColorModifier;

// Makes the whole character see-through, by a request on every colour modifier of its models.
class FadeAbility : public Ability<Character> {
    REFLECTED(FadeAbility, Ability<Character>)

public:
    // From 0, gone, to 1, whole. Each call replaces the last.
    void SetAlpha(float alpha);
    // The material's own alpha, of the first model; 1 without models.
    float GetAlpha() const;

private:
    // Those that are switched off too.
    void Construct() override;

    std::vector<Handle<MaterialPropertyColorModifier>> _modifiers;
};

}  // namespace cr
