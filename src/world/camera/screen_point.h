#pragma once

namespace cr {

// Where on the screen a focused object is shown.
enum class ScreenPoint { Center, Top, Bottom };

}  // namespace cr
