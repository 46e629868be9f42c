#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace cr {

// The words of one line of a play script, to be taken in order. A word that is missing or does not fit throws.
class ScriptLine {
public:
    // Quotes keep blanks and "#" in a word; inside them, a backslash keeps the next character.
    explicit ScriptLine(std::string_view line);

    size_t Remaining() const { return _words.size() - _next; }
    bool IsNextQuoted() const { return Remaining() > 0 && _words[_next].IsQuoted; }

    std::string TakeWord(std::string_view what);
    // Finite and not negative.
    double TakeNumber(std::string_view what);
    Vec2 TakePoint();
    void RequireEnd() const;

private:
    struct Word {
        std::string Text;
        bool IsQuoted = false;
    };

    std::vector<Word> _words;
    size_t _next = 0;
};

}  // namespace cr
