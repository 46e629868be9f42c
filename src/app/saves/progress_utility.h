#pragma once

#include <filesystem>
#include <string>

namespace cr {

struct ProgressExtensions {
    static constexpr std::string_view SaveFolderName = "Saves";

    // The folder of the save files, inside the host's data folder.
    static std::filesystem::path SavePath();
    // Deletes that folder.
    static void Clear();
};

struct ProgressUtility {
    // "name.guid", or the name alone for an empty guid.
    static std::string BuildKey(const std::string& name, const std::string& guid);
};

}  // namespace cr
