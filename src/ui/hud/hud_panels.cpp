/*
 * Describes two components that add no fields of their own.
 */
#include "ui/hud/hud_panels.h"

namespace cr {

DESCRIBE(TopPanel) {}

DESCRIBE(MediumPanel) {}

}  // namespace cr
