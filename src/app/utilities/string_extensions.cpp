/*
 * Formats, compares and picks texts without keeping state between calls. Format turns a null
 * pattern or list into a visible error text instead of failing, and otherwise leaves the work to
 * FormatList. The two matching functions both rank texts by CommonPrefixLength, one keeping a
 * single winner and the other each text that ties for the longest.
 */
#include "app/utilities/string_extensions.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/log.h"

namespace cr {
namespace {

std::string ErrorText(std::string_view message) {
    Log::Error(message);
    return "<color=\"red\">Error: " + std::string(message);
}

size_t CommonPrefixLength(std::string_view a, std::string_view b) {
    // mismatch stops at the end of the shorter text, so unequal lengths need no check: "car"
    // against "cart" gives 3.
    return static_cast<size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

}  // namespace

std::string StringExtensions::Format(const char* format, const std::vector<FormatArgument>* args) {
    if (!format) {
        return ErrorText("Format cannot be null");
    }
    if (!args) {
        return ErrorText("Args cannot be null");
    }
    return FormatList(format, *args);
}

int StringExtensions::LevenshteinDistance(std::string_view source, std::string_view target) {
    if (source.empty() || target.empty()) {
        return static_cast<int>(source.size() + target.size());
    }
    const std::string_view longer = source.size() >= target.size() ? source : target;
    const std::string_view shorter = source.size() >= target.size() ? target : source;
    // above[i] is the distance from the part of the shorter text handled so far to the first i
    // bytes of the longer one, so two rows are enough. For "b" and "ab" it goes from 0 1 2 to 1 1
    // 1, and the last entry gives 1.
    std::vector<int> above(longer.size() + 1);
    std::vector<int> row(longer.size() + 1);
    std::iota(above.begin(), above.end(), 0);
    for (size_t r = 1; r <= shorter.size(); ++r) {
        row[0] = static_cast<int>(r);
        for (size_t i = 1; i <= longer.size(); ++i) {
            const int substitution = above[i - 1] + (shorter[r - 1] == longer[i - 1] ? 0 : 1);
            row[i] = std::min({above[i] + 1, row[i - 1] + 1, substitution});
        }
        std::swap(above, row);
    }
    return above.back();
}

std::string StringExtensions::GetMostlyMatch(const std::vector<std::string>& texts, std::string_view compare) {
    if (texts.empty()) {
        throw std::invalid_argument("There are no texts to match");
    }
    // max_element gives the first of equal maxima, so the order of the texts decides a tie.
    return *std::ranges::max_element(texts, [&](const std::string& a, const std::string& b) {
        return CommonPrefixLength(a, compare) < CommonPrefixLength(b, compare);
    });
}

std::vector<std::string> StringExtensions::GetAllWithPrefix(const std::vector<std::string>& texts,
                                                            std::string_view compare) {
    size_t longest = 0;
    for (const std::string& text : texts) {
        longest = std::max(longest, CommonPrefixLength(text, compare));
    }
    std::vector<std::string> found;
    std::ranges::copy_if(texts, std::back_inserter(found),
                         [&](const std::string& text) { return CommonPrefixLength(text, compare) == longest; });
    return found;
}

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    if (input.empty()) {
        throw std::invalid_argument("input cannot be empty");
    }
    std::string text(input);
    // toupper needs a value in the range of unsigned char, and a plain char may be negative.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace cr
