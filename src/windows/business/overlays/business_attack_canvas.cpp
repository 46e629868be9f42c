/*
 * Registers the overlay with reflection, listing no fields of its own.
 */
#include "windows/business/overlays/business_attack_canvas.h"

namespace cr {

DESCRIBE(BusinessAttackCanvas) {}

}  // namespace cr
