#pragma once

namespace cr {

// Whether the rival gang still holds a stage of an area. Null is never set by the game; a config may start with it.
enum class AreaStatus { Null = 0, Normal = 1, Defeated = 2 };

}  // namespace cr
