/*
 * Answers from two constants that are set when the program is built.
 */
#include "engine/host/build_info.h"

namespace cr {

bool IsDebugBuild() {
    return COPPER_ROW_DEBUG;
}

std::string_view BuildVersion() {
    return COPPER_ROW_VERSION;
}

}  // namespace cr
