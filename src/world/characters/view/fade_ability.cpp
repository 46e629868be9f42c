/*
 * Gathers the colour modifiers below the unit once, at construction, and hands each of them every
 * new alpha with this ability as the source. A modifier that joins the model later is therefore
 * not reached.
 */
#include "world/characters/view/fade_ability.h"

#include "app/materials/material_property_modifier.h"

namespace cr {

DESCRIBE(FadeAbility) {}

void FadeAbility::SetAlpha(float alpha) {
    for (MaterialPropertyColorModifier* modifier : _modifiers) {
        if (modifier) {
            modifier->AddModifier(this, Color::White().WithAlpha(alpha), 1);
        }
    }
}

float FadeAbility::GetAlpha() const {
    // An emptied handle in front also gives 1, even when later modifiers are still there.
    const MaterialPropertyColorModifier* first = _modifiers.empty() ? nullptr : _modifiers.front().Get();
    return first ? first->DefaultValue().a : 1;
}

void FadeAbility::Construct() {
    for (MaterialPropertyColorModifier* modifier :
         Unit().GetComponentsInChildren<MaterialPropertyColorModifier>(Inactive::Include)) {
        _modifiers.emplace_back(modifier);
    }
}

}  // namespace cr
