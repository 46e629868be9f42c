#include "framework/lifetime/lifetime_behaviour.h"

#include "engine/core/guarded.h"

namespace cr {

DESCRIBE(LifetimeBehaviour) {}

void LifetimeBehaviour::ForceConstruct() {
    if (!IsLifetimeConstructed()) {
        Construct();
        ReportConstructed();
    }
}

void LifetimeBehaviour::Pick() {
    ForceConstruct();
    if (!IsLifetimeInitialized()) {
        Initialize();
        ReportInitialized();
    }
}

void LifetimeBehaviour::Release() {
    if (IsLifetimeConstructed()) {
        // Whatever happens, the lists must not keep an object that is going.
        Guarded(this, [this] { Dispose(); });
        ReportDisposed();
    }
}

void LifetimeBehaviour::OnDestroyed() {
    Release();
    Destroy();
    ReportDestroyed();
}

}  // namespace cr
