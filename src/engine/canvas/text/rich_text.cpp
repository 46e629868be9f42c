/*
 * Turns UTF-8 text into a flat list of symbols, each carrying the colour, opacity or picture that
 * the tags before it set. One reader walks the bytes: at each position it first tries a tag, if
 * tags are heeded, and otherwise decodes one character. Symbols keep their byte offset in the
 * source, which lets the stripping of tags copy the original bytes back out.
 */
#include "engine/canvas/text/rich_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

namespace cr {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
// Unicode's object replacement character. A symbol counts as a picture by its sprite name, so this
// character typed into a text is still a character.
constexpr char32_t PictureCharacter = 0xFFFC;

// Shades that read well on a dark ground.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> NamedTextColors{{
    {"black", "#000000"},
    {"blue", "#4DA3FF"},
    {"green", "#3DC33B"},
    {"orange", "#FF9A3D"},
    {"purple", "#A56BFF"},
    {"red", "#FF5A5F"},
    {"white", "#FFFFFF"},
    {"yellow", "#FFD83D"},
}};

// Decodes the character at `offset` and steps over it. A broken sequence gives the replacement character.
char32_t TakeCharacter(std::string_view text, size_t& offset) {
    // The leading ones of the first byte give the length of the sequence. E2 82 AC has a lead with
    // three, so the mask is 0x0F, and 2, then 0x02, then 0x2C join to 0x20AC.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // One leading one marks a continuation byte without a lead, and more than four begin no UTF-8
    // sequence.
    if (length == 1 || length > 4) {
        return ReplacementCharacter;
    }
    char32_t code = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed; it is read next as the start of a
        // character.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) {
            return ReplacementCharacter;
        }
        code = code << 6 | (text[offset++] & 0x3F);
    }
    return code;
}

// What follows `prefix` in a tag, without quotes; empty when the tag is another.
std::string_view TagValue(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) {
        return {};
    }
    tag.remove_prefix(prefix.size());
    const bool isQuoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<Color> TagColor(std::string_view value) {
    const auto named = std::ranges::find(NamedTextColors, value, [](const auto& entry) { return entry.first; });
    return Color::Parse(named == NamedTextColors.end() ? value : named->second);
}

// Takes exactly a hash and two hex digits: "#88" is 136 / 255, about 0.53. Checking where the
// parse stopped rejects "#8g", which would otherwise pass as 8.
std::optional<float> TagAlpha(std::string_view value) {
    unsigned alpha = 0;
    if (value.size() != 3 || value[0] != '#' ||
        std::from_chars(value.data() + 1, value.data() + 3, alpha, 16).ptr != value.data() + 3) {
        return std::nullopt;
    }
    return static_cast<float>(alpha) / 255;
}

// Good for one Read, which moves the symbols out and leaves the offset at the end.
class RichTextReader {
public:
    explicit RichTextReader(std::string_view text) : _text(text) {}

    std::vector<TextSymbol> Read(bool heedTags) {
        while (_offset < _text.size()) {
            if (!heedTags || !TakeTag()) {
                const size_t start = _offset;
                Add(TakeCharacter(_text, _offset), start, {});
            }
        }
        return std::move(_symbols);
    }

private:
    // Consumes nothing unless the whole tag is understood. In "<<color=red>" the first bracket
    // fails as a tag and is read as text, and the second then starts a proper one.
    bool TakeTag() {
        const size_t end = _text[_offset] == '<' ? _text.find('>', _offset) : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(_text.substr(_offset + 1, end - _offset - 1))) {
            return false;
        }
        _offset = end + 1;
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/color") {
            // A closing tag with no colour open is still swallowed as a tag and changes nothing.
            if (!_colors.empty()) {
                _colors.pop_back();
            }
        } else if (const std::optional<Color> color = TagColor(TagValue(tag, "color="))) {
            _colors.push_back(*color);
        } else if (const std::optional<float> alpha = TagAlpha(TagValue(tag, "alpha="))) {
            // Alpha has no stack: it holds until the next alpha tag, and closing a colour does not
            // restore it.
            _alpha = *alpha;
        } else if (const std::string_view name = TagValue(tag, "sprite name="); !name.empty()) {
            // The offset has not moved past the tag yet, so the picture's symbol points at the
            // opening bracket.
            Add(PictureCharacter, _offset, name);
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t code, size_t offset, std::string_view spriteName) {
        const std::optional<Color> tint = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _symbols.push_back({code, offset, tint, _alpha, std::string(spriteName)});
    }

    std::string_view _text;
    size_t _offset = 0;
    std::vector<Color> _colors;
    float _alpha = 1;
    std::vector<TextSymbol> _symbols;
};

}  // namespace

std::vector<TextSymbol> ParseRichText(std::string_view text) {
    return RichTextReader(text).Read(/*heedTags=*/true);
}

std::vector<TextSymbol> ParsePlainText(std::string_view text) {
    return RichTextReader(text).Read(/*heedTags=*/false);
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextSymbol& symbol : ParseRichText(text)) {
        if (!symbol.IsSprite()) {
            size_t end = symbol.Offset;
            // Decodes again just to find where the character ends. Copying the source bytes keeps
            // even a broken sequence as it was.
            TakeCharacter(text, end);
            plain += text.substr(symbol.Offset, end - symbol.Offset);
        }
    }
    return plain;
}

}  // namespace cr
