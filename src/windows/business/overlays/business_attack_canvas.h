#pragma once

#include "ui/overlays/floating_view.h"

namespace cr {

// The sign over a business that a wave is making for. Its content is all in its template.
class BusinessAttackCanvas : public FloatingView {
    REFLECTED(BusinessAttackCanvas, FloatingView)

public:
    void SetActiveView(bool isActive) override { GetObject().SetActive(isActive); }
};

}  // namespace cr
