/*
 * Binds the toast settings; without the optional KeepClearOf, toasts ignore windows and stay at
 * their own place.
 */
#include "ui/toasts/system_message_config.h"

#include "ui/root/ui_layer_config.h"
#include "ui/toasts/system_message_popup.h"

namespace cr {

DESCRIBE(SystemMessageConfig) {
    FIELD(GeneralPopup);
    FIELD(AttantionPopup);
    FIELD(Layer).Required();
    FIELD(KeepClearOf).Optional();
}

}  // namespace cr
