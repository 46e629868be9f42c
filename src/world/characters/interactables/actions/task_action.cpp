/*
 * Registers the abstract base of the task effects, which describes no fields.
 */
#include "world/characters/interactables/actions/task_action.h"

namespace cr {

DESCRIBE(TaskAction) {}

}  // namespace cr
