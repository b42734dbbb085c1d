#pragma once

#include <cstdint>

/// The most that the game takes from its hosts, whatever they announce. A download is cut off as soon as it passes
/// the size that it was announced with (the archive's HEAD, a row of the asset manifest) or the limit here, so that
/// a hostile or broken host can neither fill the disk nor, since these files are read whole, the memory. An answer
/// that passes its limit fails as its request would without an answer.
///
/// The sample world's table archive is half a megabyte and a game's tables some tens of megabytes at most; an asset
/// manifest of tens of thousands of bundles packs to a few megabytes and unpacks to some tens. The bundles and
/// archives that a manifest lists are bounded by the sizes that it gives them.
namespace DownloadLimits {

inline constexpr int64_t kTableArchive = int64_t{128} << 20;
/// The manifest as it is downloaded, and as it is unpacked.
inline constexpr int64_t kAssetManifest = int64_t{64} << 20;
inline constexpr uint64_t kAssetManifestUnpacked = uint64_t{256} << 20;

// Answers held in memory. The start-up file names a few servers for each store and version, and packs to some
// kilobytes. A web API answer is at most a list as long as its window shows (a thousand mails with their items, some
// thousands of ranking rows) or another player's sheet, some hundreds of kilobytes; its parse takes about ten times
// its size while it is read. A page that tells one fact, as the country of an address, is a few hundred bytes.
inline constexpr int64_t kStartupFile = int64_t{1} << 20;
inline constexpr int64_t kWebReply = int64_t{4} << 20;
inline constexpr int64_t kPage = int64_t{64} << 10;

} // namespace DownloadLimits
