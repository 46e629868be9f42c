#pragma once

#include <string>

namespace cr {

// What the desktop around the window offers. With no window open, as in tests, these do nothing.

void SetClipboardText(const std::string& text);
// Opens the system's browser. Anything but an http or https address is refused, since it could start a program.
bool OpenWebAddress(const std::string& address);

}  // namespace cr
