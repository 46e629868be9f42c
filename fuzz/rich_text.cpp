// Feeds any bytes to the rich-text parser, as a label gets them from a translation or a player's name.
//     build/fuzz/fuzz_rich_text -max_total_time=600 corpus/

#include "engine/canvas/text/rich_text.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const cr::TextSymbol& symbol : cr::ParseRichText(text)) {
        if (symbol.Offset > text.size()) {
            __builtin_trap();
        }
    }
    cr::ParsePlainText(text);
    cr::StripRichText(text);
    return 0;
}
