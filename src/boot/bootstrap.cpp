#include "boot/bootstrap.h"

#include "app/startup/i_initialization_manager.h"

namespace cr {

DESCRIBE(Bootstrap) {}

void Bootstrap::OnFirstFrame() {
    _initializationManager->Initialize();
    _initializationManager->Execute();
}

}  // namespace cr
