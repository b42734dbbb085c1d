/*
 * Measures the guild window's first opening, its reopening, its draw calls and the handling of a
 * pushed guild. The figures share one path: the player is put into the guild over the HUD, the
 * window opens, and a made-up reply goes through the packet events as a server's would.
 * ExpectGuild then confirms that the guild kept has all its members, so a reply that went astray
 * throws and yields no figure.
 */
#include "engine/json/Json.h"
#include "engine/render/Display.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"

#include <chrono>
#include <stdexcept>

// The guild's home window, over a guild of fifty.

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

constexpr int32_t kGuildId = 7;
constexpr int32_t kMembers = 50;
constexpr int kReopenings = 10;
constexpr int kPushes = 100;

int32_t Today() {
    const DateTime now = GameData::Inst()->GetServerDateTimeNow();
    // Packs the date into one number whose order is that of the calendar: month 3 and day 5 add
    // 305 to the year times 10000.
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

/// Fifty members of every grade, online and not, with points and buffs, the player among them; attended today, so
/// that the opening sends nothing more.
Shared<_GUILD_DATA> FiftyMembers() {
    const auto& player = GameData::Inst()->UserData();
    auto guild = MakeShared<_GUILD_DATA>();
    guild->nGuildID = kGuildId;
    guild->szGuildName = "Lanterns of the North";
    guild->szGuildIntro = "We clear the boss every day.";
    guild->nFlag = 101;
    guild->nEmblem = 201;
    guild->nSumUseDia = 12'000;
    for (int32_t i = 0; i < kMembers; ++i) {
        auto member = MakeShared<_GUILD_MEMBER_DATA>();
        // Member 0 is the player under their own id and name; the others get 1001 to 1049.
        member->nPlayerID = i == 0 ? player->dwPlayerID : 1000 + i;
        member->szNickName = i == 0 ? player->szNickName : Format("Member {0}", i);
        // The first match wins: member 1 is the one master, 0, 2 and 3 are sub-masters, 4 to 45
        // normal members and 46 to 49 awaiters. The player is therefore a sub-master.
        member->eMemberGrade = i == 1   ? eGUILD_MEMBER_GRADE_MASTER
                               : i < 4  ? eGUILD_MEMBER_GRADE_SUB_MASTER
                               : i < 46 ? eGUILD_MEMBER_GRADE_NORMAL
                                        : eGUILD_MEMBER_GRADE_AWAITER;
        member->nOnline = i % 3 == 0 ? 1 : 0;
        // The day stays within 1 to 28: member 27 gets 28 and member 28 starts again at 1.
        member->fOfflineDate = 20260100 + 1 + i % 28;
        member->fOfflineTime = 100000 + i * 100;
        member->floginDate = Today();
        member->nLevel = 30 + i;
        member->nProfileID = 1 + i % 5;
        member->nUseDia = i * 137;
        member->llPoint = (i % 7) * 100;
        guild->GuildMember.Add(member);
        // The ranking repeats each member's id and points in member order, not sorted by points.
        // Points run from 0 to 600 and then repeat, so members 1 and 8 tie at 100.
        auto rank = MakeShared<_GUILD_POINT_RANK>();
        rank->nPlayerID = member->nPlayerID;
        rank->llPoint = member->llPoint;
        guild->GuildPointRank.Add(rank);
    }
    return guild;
}

void ShowGuildOverHud() {
    ShowRichPlayerOverHud();
    // Must be the id that FiftyMembers gives its guild, so that the player belongs to the guild in
    // the reply.
    GameData::Inst()->UserData()->SetnGuildID(kGuildId);
    StepFrames(2);
}

/// A tap on the guild button, answered at once.
Ref<InterGuildMember> OpenHome(const Shared<_GUILD_DATA>& guild) {
    const Ref<InterGuildMember> window = UGUIManager::Open<InterGuildMember>();
    const auto reply = MakeShared<Zelqor::Packet::_PACKET_RESPONSE_GUILD_INFO>();
    reply->nReturnCode = 1;
    reply->GuildData = guild;
    // Runs before any frame is stepped here, so no waiting for a reply enters the timing.
    Network::Packets().RunEvent(reply->nID, reply);
    return window;
}

void ExpectGuild(const Ref<InterGuildMember>& window) {
    if (!window || !window->IsOpened() || InterGuildMember::GuildData()->GuildMember.Count() != kMembers)
        throw std::runtime_error("the home window does not show the guild");
}

double MillisecondsToOpen(const Shared<_GUILD_DATA>& guild) {
    Ref<InterGuildMember> window;
    const double milliseconds = MillisecondsToFrame([&] { window = OpenHome(guild); });
    ExpectGuild(window);
    return milliseconds;
}

} // namespace

FIGURE("guild.first_open_ms") {
    ShowGuildOverHud();
    // The guild is built as the argument, before the clock starts.
    return MillisecondsToOpen(FiftyMembers());
}

FIGURE("guild.reopen_ms") {
    ShowGuildOverHud();
    const auto guild = FiftyMembers();
    double best = MillisecondsToOpen(guild);
    for (int i = 0; i < kReopenings; ++i) {
        // Relies on the window left open by the previous round, which ExpectGuild has confirmed.
        InterGuildMember::Opened()->OnClose();
        StepFrames();
        // Keeps the fastest of eleven openings, the first included, so a single slow round doesn't
        // distort the figure.
        best = std::min(best, MillisecondsToOpen(guild));
    }
    return best;
}

FIGURE("guild.draw_calls") {
    ShowGuildOverHud();
    ExpectGuild(OpenHome(FiftyMembers()));
    StepFrames(2);
    Display::Capture();
    return Display::DrawCalls();
}

FIGURE("guild.push_ms") {
    ShowGuildOverHud();
    const Ref<InterGuildMember> window = OpenHome(FiftyMembers());
    StepFrames(2);
    Zelqor::Packet::_PACKET_SEND_GUILD_INFO push;
    push.GuildData = FiftyMembers();
    // A name other than that of the guild already shown lets the last check tell whether the push
    // arrived.
    push.GuildData->szGuildName = "Lanterns, pushed";
    // Written once outside the loop, so the timing covers decoding but not encoding.
    const std::string text = Json::Write(push);
    double total = 0;
    for (int i = 0; i < kPushes; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto decoded = Json::Read<Shared<Zelqor::Packet::_PACKET_SEND_GUILD_INFO>>(text);
        Network::Packets().RunEvent(Zelqor::Packet::_PACKET_SEND_GUILD_INFO::kId, decoded);
        window->UpdateData();
        Loop::Step();
        UGUIManager::Inst()->GetCanvas()->Painted();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    ExpectGuild(window);
    if (InterGuildMember::GuildData()->szGuildName != "Lanterns, pushed")
        throw std::runtime_error("the push did not reach the guild kept");
    // The mean over all pushes, unlike the best time taken for reopening.
    return total / kPushes;
}
