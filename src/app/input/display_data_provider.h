#pragma once

#include "app/input/i_display_data_provider.h"
#include "engine/frame/engine.h"

namespace cr {

// Follows the window as it is resized.
class DisplayDataProvider : public Object, public IDisplayDataProvider {
public:
    int Width() const override { return Engine::Current().Screen().Width; }
    int Height() const override { return Engine::Current().Screen().Height; }
};

}  // namespace cr
