#pragma once

namespace cr {

// The phase of an attack or a perk: at rest, winding up, or recovering.
enum class AbilityState { None, PreAttack, PostAttack };

}  // namespace cr
