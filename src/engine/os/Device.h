#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The numbers are stored and compared by the game.
enum class SystemLanguage { English = 10, Japanese = 22, Korean = 23 };

/// Facts about the machine. Main thread only.
namespace Device {

/// 32 hexadecimal digits, made once for a data folder; deleting the preferences does not change them.
const std::string& UniqueId();
std::string Name();

/// So many hexadecimal digits from the system's entropy, made once into the data folder's file `name` and kept there
/// for the owner only; a file that holds something else is made anew. Not the game's random numbers, which follow
/// --seed.
std::string OwnSecret(std::string_view name, size_t digits);

/// Always "Android": the servers and the asset paths know no other.
inline constexpr std::string_view kPlatform = "Android";

/// A tag such as "ko-KR" or "en", from the environment unless it was set.
std::string Locale();
/// Takes "ko", "ko-KR" or "ko_KR.UTF-8". Throws std::invalid_argument for what is no language code.
void SetLocale(std::string_view code);
/// Every language that the game does not tell apart counts as English.
SystemLanguage Language();

/// From 0 to 1, or -1 if there is no battery.
float BatteryLevel();
bool IsCharging();

int64_t TotalMemoryBytes();
int64_t AvailableMemoryBytes();
/// What this process holds in memory.
int64_t UsedMemoryBytes();
/// The most that it has held at once.
int64_t PeakMemoryBytes();
/// What the C library's allocator has handed out and not had back. A sanitizer brings an allocator of its own,
/// which this does not see.
int64_t LiveHeapBytes();
/// Hands the allocator's free pages back to the system, so that what a large release left no longer counts as held.
void ReturnFreeMemory();

} // namespace Device
