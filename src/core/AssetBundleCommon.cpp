/*
 * Turns the backslashes of a relative path into slashes, then creates whatever folders it lacks
 * below an existing root.
 */
#include "core/AssetBundleCommon.h"

std::string AssetBundleCommon::CreateDirectory(const std::string& source, std::string_view relative) {
    if (!std::filesystem::is_directory(source))
        return {};
    const std::string path = source + "/" + Strings::Replace(relative, "\\", "/");
    std::filesystem::create_directories(path);
    return path;
}
