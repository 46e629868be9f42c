#include "windows/business/max_count_building_window.h"

#include "economy/business/business.h"

namespace cr {

DESCRIBE(MaxCountBuildingWindow) {}

void MaxCountBuildingWindow::Initialize(const Payload& payload) {
    _businesses = payload.Business;
}

}  // namespace cr
