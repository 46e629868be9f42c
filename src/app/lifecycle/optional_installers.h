#pragma once

namespace cr {

class Container;

// Services that only some builds link, such as the developer's tools, bind themselves here: their code registers an
// installer when the program starts, and the game's wiring runs each one at its place in the binding order.
using OptionalInstaller = void (*)(Container& container);

bool RegisterOptionalInstaller(OptionalInstaller installer);
void RunOptionalInstallers(Container& container);

}  // namespace cr
