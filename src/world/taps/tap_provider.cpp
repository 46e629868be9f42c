/*
 * Hands the tap to the receiver's listener, and drops it without one.
 */
#include "world/taps/tap_provider.h"

namespace cr {

DESCRIBE(TapProvider) {
    FIELD(_receiver);
}

void TapProvider::OnTap() {
    if (auto* listener = _receiver ? _receiver->GetComponent<ITapListener>() : nullptr) {
        listener->OnTap();
    }
}

}  // namespace cr
