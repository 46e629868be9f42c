/*
 * Makes the shadow's colour and offset known to reflection; it draws nothing itself.
 */
#include "engine/canvas/graphics/shadow.h"

namespace cr {

DESCRIBE(Shadow) {
    FIELD(Color);
    FIELD(Offset);
}

}  // namespace cr
