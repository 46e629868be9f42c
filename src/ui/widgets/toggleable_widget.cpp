/*
 * Registers the instruction list's field and the two-state widget for reflection.
 */
#include "ui/widgets/toggleable_widget.h"

namespace cr {

DESCRIBE(StatefulWidgetInstructionList) {
    FIELD(List);
}

DESCRIBE(ToggleableWidget) {}

}  // namespace cr
