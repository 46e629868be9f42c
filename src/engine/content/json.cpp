/*
 * Reads JSON text into Json trees, writes them back as text and gives checked access to their
 * values. Json::Parse feeds the text to nlohmann's event parser; JsonBuilder receives the events
 * and puts each value under the innermost open container, stamped with its file and line.
 * DumpValue walks such a tree recursively to print it. The accessors throw through Json::Fail,
 * which sets that stamp in front of the message. Those that let a caller change a container also
 * clear its _verbatim mark, which might no longer fit the new content.
 */
#include "engine/content/json.h"

#include <set>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace cr {
namespace {

// Counts open containers, the root included: 100 may nest and the 101st fails.
constexpr size_t MaxJsonDepth = 100;
// An object of more members than this looks its keys up in a set rather than among the members.
constexpr size_t FewMembers = 16;

// Walks the text for the parser and counts lines on the way, since the parser tells no positions.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* At;
    int* Line;

    const char& operator*() const { return *At; }
    // The count goes up once a newline has been passed, so a token that the parser has read just
    // to its end is still on its own line.
    LineCounter& operator++() {
        *Line += *At++ == '\n';
        return *this;
    }
    bool operator==(const LineCounter& other) const { return At == other.At; }
};

// Nodes of a std::set stay where they are as it grows, and no name is erased, so the values of a
// file can share one pointer to its name. An empty name gives null, which stands for no known
// place.
const std::string* InternFileName(std::string_view file) {
    static std::set<std::string, std::less<>> names;
    return file.empty() ? nullptr : &*names.emplace(file).first;
}

std::string DumpNumber(double value) {
    if (!std::isfinite(value)) {
        // JSON has no literals for these, so they go out as quoted texts.
        return std::isnan(value) ? "\"NaN\"" : value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    }
    const std::string text = fmt::format("{}", value);
    // 2.0 formats as "2" and would be read back as an integer without the added ".0". Texts such
    // as "0.5" or "1e+20" already show that they are floating-point.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// Invalid UTF-8 turns into the replacement character; by default nlohmann's dump throws on it.
std::string DumpText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DumpValue(const Json& json, bool indented, size_t depth, std::string& out) {
    if (!json.IsArray() && !json.IsObject()) {
        // IsInteger has to be asked before IsNumber, which holds for integers too: through
        // DumpNumber, 5 would come out as "5.0".
        out += json.IsNull()      ? "null"
               : json.IsBool()    ? (json.AsBool() ? "true" : "false")
               : json.IsInteger() ? std::to_string(json.AsInteger())
               : json.IsNumber()  ? DumpNumber(json.AsNumber())
                                  : DumpText(json.AsString());
        return;
    }
    const auto newLine = [&](size_t level) { return indented ? "\n" + std::string(level * 2, ' ') : ""; };
    const size_t count = json.IsArray() ? json.AsArray().size() : json.AsObject().size();
    out += json.IsArray() ? '[' : '{';
    for (size_t i = 0; i < count; ++i) {
        out += (i > 0 ? "," : "") + newLine(depth + 1);
        if (json.IsObject()) {
            out += DumpText(json.AsObject()[i].first) + (indented ? ": " : ":");
        }
        DumpValue(json.IsArray() ? json.AsArray()[i] : json.AsObject()[i].second, indented, depth + 1, out);
    }
    // An empty container gets no line break, so it prints as "[]" or "{}" even when indented.
    out += (count > 0 ? newLine(depth) : "") + (json.IsArray() ? ']' : '}');
}

}  // namespace

// Receives the parser's events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonBuilder(std::string_view file) : _file(InternFileName(file)) {}

    Json Root;
    int Line = 1;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return AddNumber(value); }
    // Integers without a minus sign arrive here. One above INT64_MAX, such as 9223372036854775808,
    // is kept as a double because int64_t cannot hold it.
    bool number_unsigned(uint64_t value) override {
        return AddNumber(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(static_cast<int64_t>(value)));
    }
    bool number_float(double value, const std::string&) override { return AddNumber(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Members{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    // Open pushes one entry on both stacks for either kind of container, so one closing routine
    // serves both.
    bool end_object() override { return end_array(); }
    bool end_array() override {
        _open.pop_back();
        _keys.pop_back();
        return true;
    }
    bool key(std::string& key) override {
        const Json::Members& members = _open.back()->AsObject();
        std::unordered_set<std::string>& keys = _keys.back();
        // While fewer than 16 members are stored, Find searches them directly. When the 17th key
        // arrives, the set is filled with the 16 before it, and from then on insert both tests and
        // records a key.
        if (keys.empty() && members.size() >= FewMembers) {
            for (const Json::Member& member : members) {
                keys.insert(member.first);
            }
        }
        if (keys.empty() ? _open.back()->Find(key) != nullptr : !keys.insert(key).second) {
            Placed({}).Fail("the key \"" + key + "\" is given twice");
        }
        // The value comes in a later event, so the key and its line wait here for Store and
        // AddNumber.
        _key = std::move(key);
        _keyLine = Line;
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // nlohmann starts its messages with a bracketed id; the text after "] " is kept. Fail
        // throws, which ends the parse.
        const std::string_view message = error.what();
        Placed({}).Fail(message.substr(message.find("] ") + 2));
    }

private:
    Json Placed(Json value) const {
        value._file = _file;
        value._line = Line;
        return value;
    }
    // Makes the value the root when no container is open. The returned reference stays good until
    // the same container receives its next value.
    Json& Store(Json value) {
        if (_open.empty()) {
            return Root = std::move(value);
        }
        Json& parent = *_open.back();
        return parent.IsArray() ? parent.AsArray().emplace_back(std::move(value))
                                : parent.AsObject().emplace_back(std::move(_key), std::move(value)).second;
    }
    bool Add(Json value) {
        Store(Placed(std::move(value)));
        return true;
    }
    // The parser has read one character past a number, which may have been the end of its line.
    bool AddNumber(Json value) {
        const bool isMember = !_open.empty() && _open.back()->IsObject();
        Store(Placed(std::move(value)))._line = isMember ? _keyLine : Line;
        return true;
    }
    bool Open(Json value) {
        if (_open.size() == MaxJsonDepth) {
            Placed({}).Fail("nested too deeply");
        }
        // The pointer holds as long as the container is open: new values go into the innermost
        // one, so the vector around it does not grow before it closes.
        _open.push_back(&Store(Placed(std::move(value))));
        _keys.emplace_back();
        return true;
    }

    const std::string* _file;
    std::vector<Json*> _open;
    std::vector<std::unordered_set<std::string>> _keys;  // of each open object, once it has many members
    std::string _key;
    int _keyLine = 1;
};

Json Json::Parse(std::string_view text, std::string_view file) {
    JsonBuilder builder(file);
    // The end iterator is compared but not advanced, so it needs no line count. The last two flags
    // demand that nothing follows the value and let comments pass. The result can be ignored
    // because errors leave as exceptions.
    nlohmann::json::sax_parse(LineCounter{text.data(), &builder.Line}, LineCounter{text.data() + text.size(), nullptr},
                              &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.Root);
}

std::string Json::Dump(bool indented) const {
    std::string out;
    DumpValue(*this, indented, 0, out);
    return out;
}

bool Json::AsBool() const {
    if (!IsBool()) {
        Fail("expected true or false");
    }
    return std::get<bool>(_value);
}

int64_t Json::AsInteger() const {
    if (IsInteger()) {
        return std::get<int64_t>(_value);
    }
    // 2.0 passes as 2, while 2.5 and NaN fail the floor test. The bound of 2^63 keeps out infinity
    // and values whose cast to int64_t would be undefined.
    if (!IsNumber() || AsNumber() != std::floor(AsNumber()) || std::abs(AsNumber()) >= 0x1p63) {
        Fail("expected a whole number");
    }
    return static_cast<int64_t>(AsNumber());
}

double Json::AsNumber() const {
    if (IsNumber()) {
        return IsInteger() ? static_cast<double>(std::get<int64_t>(_value)) : std::get<double>(_value);
    }
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Compares with what Dump writes, so reader and writer agree on the three special texts; other
    // texts fail.
    for (const double special : {infinity, -infinity, std::numeric_limits<double>::quiet_NaN()}) {
        if (IsString() && DumpText(AsString()) == DumpNumber(special)) {
            return special;
        }
    }
    Fail("expected a number");
}

const std::string& Json::AsString() const {
    if (!IsString()) {
        Fail("expected a text");
    }
    return std::get<std::string>(_value);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) {
        Fail("expected a list");
    }
    return std::get<Array>(_value);
}

// The caller may change the items through the reference, so the mark goes. The const_cast is sound
// because this object is not const.
Json::Array& Json::AsArray() {
    _verbatim = Verbatim::Unknown;
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    return std::get<Members>(_value);
}

Json::Members& Json::AsObject() {
    _verbatim = Verbatim::Unknown;
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::ranges::find(AsObject(), key, &Member::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

// Reaching a nested member this way takes a mutable step at each level, so each container on the
// path loses its mark.
Json* Json::Find(std::string_view key) {
    _verbatim = Verbatim::Unknown;
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

// A value that is no object fails with the same message as an object that lacks the key.
const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member) {
        Fail(fmt::format("expected an object with \"{}\"", key));
    }
    return *member;
}

// A replaced member keeps its position but takes the file and line of the new value; a new member
// goes to the end. On anything but an object Find gives null and AsObject then throws, so a null
// value does not turn into an object.
void Json::Set(std::string_view key, Json value) {
    if (Json* member = Find(key)) {
        *member = std::move(value);
    } else {
        AsObject().emplace_back(key, std::move(value));
    }
}

// An absent key is no error, but anything other than an object throws.
void Json::Remove(std::string_view key) {
    std::erase_if(AsObject(), [&](const Member& member) { return member.first == key; });
}

std::string Json::Place() const {
    return _file ? fmt::format("{}:{}", *_file, _line) : "";
}

// Lets a value made by code report its errors at the place of another one.
Json& Json::PlacedLike(const Json& other) {
    _file = other._file;
    _line = other._line;
    return *this;
}

void Json::Fail(std::string_view message) const {
    throw ContentError(_file ? fmt::format("{}: {}", Place(), message) : std::string(message));
}

}  // namespace cr
