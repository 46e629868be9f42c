#pragma once

#include "economy/business/business.h"
#include "engine/tasks/task.h"

namespace cr {

class ParameterConfig;

// Which button of the business panel a quest's go-to points at.
enum class BusinessHint { UpgradeButton, ParameterUpgradeButton, WorkersAddButton };

// Flies the camera to the business, whose window for its state opens, and then points at the button if the window
// that opened is the business panel: a business under construction, unbuilt or with passive income gets another
// window, and no hint. Start it without waiting; it outlives the window that the go-to came from.
Task<> FocusAndHint(Handle<Business> business, BusinessHint hint, const ParameterConfig* parameter = nullptr);

}  // namespace cr
