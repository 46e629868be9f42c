#pragma once

#include <filesystem>
#include <string>

#include "engine/types/reflection.h"

namespace cr {

// A named piece of content that lives as long as the game, so a plain `const T*` to it is safe.
// It is a JSON file with a "$type", or any file whose extension its class claims with `type.LoadedFrom(".svg")`.
class Asset : public Object {
    REFLECTED(Asset, Object)

public:
    // The path below content/ without its extension ("icons/cash"), and its last part ("cash").
    const std::string& AssetPath() const { return _path; }
    std::string_view AssetName() const;
    // The file that it came from.
    const std::filesystem::path& AssetFile() const { return _file; }

    std::string ToString() const override;

    // For a class with a format of its own: reads the expanded JSON and answers true, in place of having fields read.
    virtual bool ReadJson(const Json&) { return false; }
    // Runs when the fields of every asset have been read, and before any Validate.
    virtual void OnLoaded() {}

private:
    friend class Content;

    std::string _path;
    std::filesystem::path _file;
};

}  // namespace cr
