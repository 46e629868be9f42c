#pragma once

namespace cr {

class Container;

// The table of the game's services. Its order is that of their start-up work, their ticks, and their pause and quit
// calls.
class ProjectInstaller {
public:
    static void InstallBindings(Container& container);
};

}  // namespace cr
