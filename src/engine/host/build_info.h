#pragma once

#include <string_view>

namespace cr {

// What this program was built as. Game code asks the Host, which a test can make answer otherwise.
bool IsDebugBuild();
std::string_view BuildVersion();

}  // namespace cr
