/*
 * Plain ASCII text helpers that work byte by byte and ignore the locale, so the bytes of
 * multi-byte UTF-8 characters pass through unchanged. TrimText returns a view into its input,
 * which must outlive the result; the others return values of their own.
 */
#include "engine/core/text.h"

#include <algorithm>

namespace cr {

std::string_view TrimText(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        // All blank: an empty view at the end of the input, still pointing into it.
        return text.substr(text.size());
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(text, result.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(text, result.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Changing case keeps the length, so differing sizes settle it without building copies.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it leaves the text unchanged. Replacements aren't
    // searched again: "aaa" with "aa" to "a" gives "aa".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest after the last separator, even if empty: "a," gives "a" and "", and empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string JoinText(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return result;
}

}  // namespace cr
