#include "engine/host/preferences.h"

#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/host/files.h"

namespace cr {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    std::istringstream text(ReadFile(_file).value_or(""));
    std::string key;
    std::string value;
    while (text >> std::quoted(key) >> std::quoted(value)) {
        _values[key] = value;
    }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return ParseNumber<float>(GetString(key)).value_or(fallback);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    Write();
}

void Preferences::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::DeleteKey(const std::string& key) {
    _values.erase(key);
    Write();
}

void Preferences::Write() const {
    std::ostringstream text;
    for (const auto& [key, value] : _values) {
        text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    }
    ReplaceFile(_file, text.str());
}

}  // namespace cr
