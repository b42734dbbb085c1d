#pragma once

#include "engine/base/events/Hook.h"

#include <cstdint>
#include <string>

/// How the client state and the options reach the features.
namespace StateHooks {

// The battle

/// The player's actor, if there is one, has to work out its stats again.
inline Hook<void()> abilitiesChanged{"abilitiesChanged"};
/// For the back key: hides the notice of a lost battle, and gives whether it was showing.
inline Hook<bool()> dismissBattleFailure{"dismissBattleFailure"};
/// For the back key: closes the hub's menu of the other windows, and gives whether it was open.
inline Hook<bool()> closeHubMenu{"closeHubMenu"};

// Progress. Both come a frame after the highest zone rose.

/// Dungeons may have opened.
inline Hook<void(int32_t maxZone)> maxZoneRose{"maxZoneRose"};
/// The locks and the item grades are up to date; the gold cards' expansion quest and the mine's opening may follow.
inline Hook<void()> zoneUnlocksChecked{"zoneUnlocksChecked"};

// The mine

/// Asks the server for the mine's state. The reply goes to GameData::UpdateArcanaData().
inline Hook<void()> loadMine{"loadMine"};

// Screens

/// The loading screen opened (true) or closed (false); the seasonal effect rests while it shows.
inline Hook<void(bool shown)> loadingShown{"loadingShown"};

// Options. Each comes after its value was stored in UserSetting::data.

inline Hook<void(int32_t quality)> qualityChanged{"qualityChanged"};
inline Hook<void(int32_t shadow)> shadowChanged{"shadowChanged"};
inline Hook<void(int32_t effect)> effectChanged{"effectChanged"};
inline Hook<void(bool enabled)> eventEffectChanged{"eventEffectChanged"};
inline Hook<void(float volume)> bgmVolumeChanged{"bgmVolumeChanged"};
inline Hook<void(float volume)> effectVolumeChanged{"effectVolumeChanged"};
/// For the chat server. The language is the one that was asked for, even if the game lacks it.
inline Hook<void(int32_t language)> languageChanged{"languageChanged"};

// Developer tools

/// Asked on any thread that logs.
inline Hook<bool()> hasLogConsole{"hasLogConsole"};
/// For the back key: closes the developer menu, and gives whether it was open.
inline Hook<bool()> dismissDeveloperMenu{"dismissDeveloperMenu"};
/// For the chat's developer panel.
inline Hook<void(const std::string& text)> appInfoWritten{"appInfoWritten"};

} // namespace StateHooks
