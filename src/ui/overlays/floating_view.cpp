#include "ui/overlays/floating_view.h"

namespace cr {

DESCRIBE(FloatingView) {}

}  // namespace cr
