/*
 * Locates the save folder through the running Engine and composes record keys.
 */
#include "app/saves/progress_utility.h"

#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

std::filesystem::path ProgressExtensions::SavePath() {
    return Engine::Current().GetHost().DataFolder() / SaveFolderName;
}

void ProgressExtensions::Clear() {
    // A missing folder is no error; a failed deletion throws.
    std::filesystem::remove_all(SavePath());
}

std::string ProgressUtility::BuildKey(const std::string& name, const std::string& guid) {
    return guid.empty() ? name : name + "." + guid;
}

}  // namespace cr
