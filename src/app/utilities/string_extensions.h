#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"

namespace cr {

// Text helpers. Texts compare byte by byte and case counts.
struct StringExtensions {
    // The pattern filled with the arguments. A null pattern or list is logged and gives a red error text in place.
    static std::string Format(const char* format, const std::vector<FormatArgument>* args);
    // The fewest insertions, deletions and substitutions that turn one text into the other.
    static int LevenshteinDistance(std::string_view source, std::string_view target);
    // The first text that shares the longest beginning with `compare`. Throws std::invalid_argument for no texts.
    static std::string GetMostlyMatch(const std::vector<std::string>& texts, std::string_view compare);
    // Every text that shares the longest beginning found, in order; all of them when none shares a first letter.
    static std::vector<std::string> GetAllWithPrefix(const std::vector<std::string>& texts, std::string_view compare);
    // Throws std::invalid_argument for an empty text.
    static std::string FirstCharToUpper(std::string_view input);
};

}  // namespace cr
