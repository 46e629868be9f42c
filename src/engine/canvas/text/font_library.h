#pragma once

#include <map>

#include "engine/canvas/text/font.h"
#include "engine/frame/engine.h"

namespace cr {

enum class FontWeight { Medium, SemiBold, Bold, ExtraBold };

// The game's typeface in its weights, each read on first use.
class FontLibrary : public EngineSystem {
public:
    const Font& Get(FontWeight weight);

private:
    std::map<FontWeight, Font> _fonts;
};

}  // namespace cr
