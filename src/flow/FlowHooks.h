#pragma once

#include "engine/Prelude.h"

/// What the application flow asks of the features.
namespace FlowHooks {

/// Music goes through whoever applies the player's volume.
inline Hook<void(std::string_view id)> playStartMusic{"playStartMusic"};
/// What the logo plays.
inline constexpr std::string_view kStartMusic = "bgm_pregame";

/// The player is logged in, and the battle scene is about to load.
inline Hook<void()> fetchWalletSettings{"fetchWalletSettings"};
/// Whether this root object is the developers' overlay, which an in-process reload spares.
inline Hook<bool(Ref<SceneObject> root)> isDebugOverlay{"isDebugOverlay"};
/// An in-process reload is tearing the run down.
inline Hook<void()> resetAssetPatcher{"resetAssetPatcher"};

} // namespace FlowHooks
