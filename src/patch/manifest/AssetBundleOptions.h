#pragma once

#include "engine/os/files/Prefs.h"
#include "patch/manifest/ManifestRows.h"

/// The two switches of the asset pipeline. They are read from the preferences at every use.
namespace AssetBundleOptions {

constexpr std::string_view optionKeyEnableLog = "AssetBundle.EnableLog";
constexpr std::string_view optionKeyMode = "AssetBundle.Mode";

/// Whether every load is logged with its time.
inline bool enableLog() {
    return Prefs::GetInt(optionKeyEnableLog) != 0;
}
inline void SetEnableLog(bool value) {
    Prefs::SetInt(optionKeyEnableLog, value ? 1 : 0);
}

inline aMode Mode() {
    return Prefs::GetInt(optionKeyMode) == ToInt(aMode::Streaming) ? aMode::Streaming : aMode::Normal;
}
inline void SetMode(aMode value) {
    Prefs::SetInt(optionKeyMode, ToInt(value));
}
inline bool IsStreaming() {
    return Mode() == aMode::Streaming;
}

} // namespace AssetBundleOptions
