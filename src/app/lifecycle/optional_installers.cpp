/*
 * Keeps the registered installers in a list and runs them in the order of registration.
 */
#include "app/lifecycle/optional_installers.h"

#include <vector>

namespace cr {
namespace {

std::vector<OptionalInstaller>& Installers() {
    // Built on first use, so code that registers during static initialization finds the list
    // ready, whatever order the files are initialized in.
    static std::vector<OptionalInstaller> installers;
    return installers;
}

}  // namespace

bool RegisterOptionalInstaller(OptionalInstaller installer) {
    Installers().push_back(installer);
    return true;
}

void RunOptionalInstallers(Container& container) {
    for (const OptionalInstaller installer : Installers()) {
        installer(container);
    }
}

}  // namespace cr
