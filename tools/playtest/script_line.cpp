/*
 * Splits a line into words once, in the constructor, and then hands them out from the front, with
 * an error for one that is missing, unfit or left over.
 */
#include "playtest/script_line.h"

#include <iomanip>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/object.h"
#include "engine/core/text.h"

namespace cr {

ScriptLine::ScriptLine(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A "#" opens a comment only where a word would start, so a#b stays one word.
    while ((stream >> std::ws).good() && stream.peek() != '#') {
        // Noted first, since reading strips the quotes.
        Word word{.IsQuoted = stream.peek() == '"'};
        stream >> std::quoted(word.Text);
        Require(!stream.fail(), "a quote is not closed");
        _words.push_back(std::move(word));
    }
}

std::string ScriptLine::TakeWord(std::string_view what) {
    Require(Remaining() > 0, Format("{0} is missing", what));
    return _words[_next++].Text;
}

double ScriptLine::TakeNumber(std::string_view what) {
    const std::string word = TakeWord(what);
    const auto number = ParseNumber<double>(word);
    // Infinity and NaN fit a double but make no usable time or place.
    Require(number && std::isfinite(*number) && *number >= 0,
            Format("{0} must be a number from 0 up, not \"{1}\"", what, word));
    return *number;
}

Vec2 ScriptLine::TakePoint() {
    const double x = TakeNumber("X");
    return {x, TakeNumber("Y")};
}

void ScriptLine::RequireEnd() const {
    if (Remaining() > 0) {
        throw Error(Format("\"{0}\" is one word too many", _words[_next].Text));
    }
}

}  // namespace cr
