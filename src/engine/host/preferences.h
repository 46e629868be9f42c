#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace cr {

// Small values by key, kept apart from the saves. Every change is written at once; on a disk that refuses it, the
// values are kept in memory and the failure is logged once, until a write succeeds.
class Preferences {
public:
    // Its place in the data folder.
    static constexpr const char* FileName = "preferences.txt";

    // A missing file gives no values.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);

    // From a write that failed until one succeeds.
    bool CannotSave() const { return _cannotSave; }
    // After a write that failed, tries it again; the values that it could not keep are all still here.
    void WriteAgainIfRefused();

private:
    void Write();

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    bool _cannotSave = false;
};

}  // namespace cr
