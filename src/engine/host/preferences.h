#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace cr {

// Small values by key, kept apart from the saves. Every change is written at once.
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

private:
    void Write() const;

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
};

}  // namespace cr
