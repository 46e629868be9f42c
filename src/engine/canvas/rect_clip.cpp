#include "engine/canvas/rect_clip.h"

namespace cr {

DESCRIBE(RectClip) {}

}  // namespace cr
