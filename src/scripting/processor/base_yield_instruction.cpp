/*
 * Makes the step's label a field that content can set.
 */
#include "scripting/processor/base_yield_instruction.h"

namespace cr {

DESCRIBE(BaseYieldInstruction) {
    FIELD(_instructionName);
}

}  // namespace cr
