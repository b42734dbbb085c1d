/*
 * Looks up raid members and gathers the player's damage into reports spaced more than a second
 * apart.
 */
#include "protocol/state/contents/RaidInfo.h"

#include "net/PacketManager.h"

namespace Zelqor::Struct {
namespace {

constexpr TimeSpan kReportInterval(TimeSpan::kTicksPerSecond);
constexpr int64_t kMaxReport = std::numeric_limits<int64_t>::max();

} // namespace

Shared<_RAID_PLAYER_INFO> _RAID_INFO::GetMemberInfo(uint32_t memberID) const {
    return MemberData.Find([&](const auto& member) { return member && member->nMemberID == memberID; });
}

void _RAID_INFO::InitCountDamage() {
    accrueDamage = BigNumber();
    sendDamage = Time::LocalNow();
}

void _RAID_INFO::CountDamage(const BigNumber& damage) {
    if (const std::optional<int64_t> report = TallyDamage(damage))
        Network::Packets().Send_RaidAttack(*report);
}

// Hits of 100 and 50 within the first second give nothing; a hit of 30 at 1.2 seconds gives 180
// and restarts the tally. Exactly one second still waits.
std::optional<int64_t> _RAID_INFO::TallyDamage(const BigNumber& damage) {
    accrueDamage = accrueDamage + damage;
    if (Time::LocalNow() - sendDamage <= kReportInterval)
        return std::nullopt;

    const BigNumber limit(kMaxReport);
    if (accrueDamage > limit)
        Log::Error("Damage is Bigger than Int64");
    // The cast runs only below the limit; larger sums are reported as the limit itself.
    const int64_t report = accrueDamage < limit ? static_cast<int64_t>(accrueDamage) : kMaxReport;
    InitCountDamage();
    return report;
}

} // namespace Zelqor::Struct
