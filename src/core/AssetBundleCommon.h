#pragma once

#include "engine/Prelude.h"

/// File tools for what is downloaded after installation.
class AssetBundleCommon {
public:
    /// Makes the folders of `relative`, split at slashes and backslashes, below `source` and gives the last one.
    /// Empty if `source` does not exist. Throws std::filesystem::filesystem_error if a folder cannot be made.
    static std::string CreateDirectory(const std::string& source, std::string_view relative);

    /// Brings the table archive `path`/`fileName` up to date, after telling the player its size. The old file stays
    /// unless a whole new one arrived. `progressListener` gets a message, or an empty one and the share downloaded;
    /// `resultListener` gets "pass", "done" or an error; `doneListener` always follows. Defined in `tables/`.
    static Task DownloadAsyncTable(std::string url, std::string path, std::string fileName,
                                   Callback<std::string, float> progressListener,
                                   Callback<bool, std::string> resultListener, Callback<> doneListener);
};
