#pragma once

#include "flow/state/GameData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "support/Items.h"

/// Relics, seals and conversion items of the sample world, given to the player.
namespace SampleTreasure {

/// The first four relics are of the first kind, the last two of the second; level L asks for 1 + L / 4 copies. The
/// first kind ends at level 20, the second at 100.
inline constexpr int32_t kRelic = 130001;
inline constexpr int32_t kGreaterRelic = 130005;
inline constexpr int32_t kTopLevel = 20;
inline constexpr int32_t kGreaterTopLevel = 100;
/// Two conversion items; the second opens once the first is full.
inline constexpr int32_t kCrucible = 131001;
/// Three seals, of zone 6-1.
inline constexpr int32_t kSeal = 190001;
/// Three spoils, of barrack level 1.
inline constexpr int32_t kSpoil = 195001;

inline Zelqor::Struct::_RELIC_DATA& Relics() {
    auto& player = *GameData::Inst()->UserData();
    if (!player.RelicData)
        player.RelicData = MakeShared<Zelqor::Struct::_RELIC_DATA>();
    return *player.RelicData;
}

/// The level record, and copies unless `copies` is below 0.
inline void Relic(int32_t group, int32_t level, int64_t copies) {
    Relics().Relic.RemoveIf([group](const auto& relic) { return relic->nRelicGroup == group; });
    Relics().Relic.Add(MakeShared<Zelqor::Struct::_RELIC_ITEM>(Zelqor::Struct::_RELIC_ITEM{group, level}));
    if (copies >= 0)
        SampleItems::Give({.nItemID = group, .nCount = copies});
}

inline void Seal(int32_t group, int32_t level, int64_t copies, int32_t expansion = 0) {
    Relics().Seal.RemoveIf([group](const auto& seal) { return seal->nSealGroup == group; });
    Relics().Seal.Add(MakeShared<Zelqor::Struct::_SEAL_ITEM>(Zelqor::Struct::_SEAL_ITEM{group, level}));
    if (copies >= 0)
        SampleItems::Give({.nItemID = group, .nCount = copies, .nExpansionLevel = expansion});
}

inline Shared<Zelqor::Struct::_RELIC_CONVERT> Convert(int32_t item, int32_t level, int32_t exp) {
    Relics().RelicConverts.RemoveIf([item](const auto& convert) { return convert->nItemID == item; });
    const auto convert = MakeShared<Zelqor::Struct::_RELIC_CONVERT>(Zelqor::Struct::_RELIC_CONVERT{item, level, exp});
    Relics().RelicConverts.Add(convert);
    return convert;
}

} // namespace SampleTreasure
