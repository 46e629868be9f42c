#include "ui/scene/ui_event_provider.h"

namespace cr {

DESCRIBE(UIEventProvider) {}

}  // namespace cr
