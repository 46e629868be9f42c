/*
 * Keeps the values as strings in a sorted map and mirrors them in a text file, with one quoted key
 * and value on each line. Each setter and DeleteKey changes the map first and ends in Write, which
 * replaces the whole file. Since a failed write leaves the map as it is, one later success stores
 * everything that was missed.
 */
#include "engine/host/preferences.h"

#include <iomanip>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/host/files.h"

namespace cr {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    std::istringstream text(ReadFile(_file).value_or(""));
    std::string key;
    std::string value;
    // std::quoted undoes the escapes that Write puts in, so spaces and quotes survive. Reading
    // stops at the first incomplete pair and keeps those before it; of a key that comes twice, the
    // last value stays.
    while (text >> std::quoted(key) >> std::quoted(value)) {
        _values[key] = value;
    }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    // A stored text that does not parse as a number gives the fallback, not an error.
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

void Preferences::WriteAgainIfRefused() {
    if (_cannotSave) {
        Write();
    }
}

void Preferences::Write() {
    std::ostringstream text;
    for (const auto& [key, value] : _values) {
        text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    }
    try {
        // A folder or a pipe in the file's place was never ours to read: it is set aside, so that the file can be.
        std::error_code missing;
        if (const auto kind = std::filesystem::status(_file, missing).type();
            kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) {
            SetAside(_file);
            Log::Warning(Format("{0} was no file, and was set aside", _file.string()));
        }
        ReplaceFile(_file, text.str());
        // exchange returns the old flag, so this is logged only when a write succeeds after a
        // failed one.
        if (std::exchange(_cannotSave, false)) {
            Log::Info("The preferences are saved again");
        }
    } catch (const std::exception& error) {
        // The error ends here: a setter's caller sees no exception, only CannotSave().
        if (!std::exchange(_cannotSave, true)) {
            Log::Error(Format("The preferences were not saved: {0}", error.what()));
        }
    }
}

}  // namespace cr
