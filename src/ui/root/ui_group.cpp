/*
 * Describes both group classes, with no fields of their own.
 */
#include "ui/root/ui_group.h"

namespace cr {

DESCRIBE(UIGroup) {}

DESCRIBE(CameraUIGroup) {}

}  // namespace cr
