/*
 * Puts the guild home window and its row widgets on screen with made-up data. GuildRows fills the
 * widgets of a sample template directly, while the window views go through OpenHome, which stores
 * the sample guild in InterGuildMember, opens the window and draws it, and then choose a tab. The
 * player, the stored guild and the boss damage table are shared state, so a view has to set them
 * before the widgets that depend on them draw.
 */
#include "engine/BuildPaths.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "gallery/GuildSamples.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/lobby/GuildModify.h"
#include "support/Frames.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

// First of three consecutive icon numbers: GuildRows gives its buffs 51, 52 and 53.
constexpr int32_t kBuffIcon = 51;

// Builds on the shared sample of the same name, hence the Gallery:: qualifier, and replaces the
// presence that one derives from the id with the caller's choice.
Shared<_GUILD_MEMBER_DATA> SampleMember(int32_t id, std::string name, eGUILD_MEMBER_GRADE grade, int32_t online,
                                        int32_t offlineDate = 0) {
    auto member = Gallery::SampleMember(id, std::move(name), grade);
    member->nOnline = online;
    member->fOfflineDate = offlineDate;
    // Reads as 09:30:00 in the hhmmss form; it has no leading zero, which would make the literal
    // octal.
    member->fOfflineTime = 93000;
    // Spending grows with the id, so rows differ: member 11 gets 15070 and member 12 gets 16440.
    member->nUseDia = id * 1370;
    return member;
}

Shared<_GUILD_DATA> SampleGuild() {
    auto guild = MakeShared<_GUILD_DATA>();
    guild->nGuildID = 7;
    guild->szGuildName = "Lanterns of the North";
    guild->szGuildIntro = "We clear the boss every day and help new players. Say hello in the guild chat!";
    guild->nJoinType = 1;
    guild->nJoinLevel = 30;
    guild->nFlag = Gallery::kGuildFlag;
    guild->nEmblem = Gallery::kGuildEmblem;
    // Yesterday by the server's clock, so the offline rows show the same absence on whatever day
    // the gallery runs.
    const int32_t date = Gallery::DateOf(GameData::Inst()->GetServerDateTimeNow().AddDays(-1));
    guild->GuildMember.Add(SampleMember(11, "Marrow", eGUILD_MEMBER_GRADE_MASTER, 1));
    guild->GuildMember.Add(SampleMember(12, "Quillfeather", eGUILD_MEMBER_GRADE_SUB_MASTER, 0, date));
    guild->GuildMember.Add(SampleMember(13, "Tamsin", eGUILD_MEMBER_GRADE_NORMAL, 1));
    guild->GuildMember.Add(SampleMember(14, "Oskar the Patient", eGUILD_MEMBER_GRADE_NORMAL, 0, date));
    // The offline case with a date of 0, although the time of day is still filled in.
    guild->GuildMember.Add(SampleMember(15, "Brannoc", eGUILD_MEMBER_GRADE_NORMAL, 0, 0));
    guild->GuildMember.Add(SampleMember(16, "Hopeful", eGUILD_MEMBER_GRADE_AWAITER, 1));
    // Sorts the list in place. OpenHome adds the player after this, so the player's entry starts
    // out last.
    InterGuildMember::SortMembers(guild->GuildMember);
    return guild;
}

// The resource root has to be added before the template is looked up, since the samples lie in the
// tests' own directory.
Ref<SceneObject> ShowSample(std::string_view path) {
    Resources::AddRoot(ZELQOR_SOURCE_DIR "/tests/scenarios/resources");
    return Resources::RequireTemplate(path)->Instantiate(UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::Popup));
}

// The name must belong to an object in the sample, as the search result is used without a check.
Ref<GuildMemberItem> Row(const Ref<SceneObject>& sample, std::string_view name) {
    return sample->FindDescendant(name)->GetComponent<GuildMemberItem>();
}

} // namespace

GALLERY_VIEW(GuildRows) {
    GuildModify::SetTable();
    UIGuildMemberBoss::listDamage = {0, 1e6, 1e9, 1e12};
    const Ref<SceneObject> sample = ShowSample("samples/GuildRows");
    // Lets the new objects live through two frames before any data reaches them.
    StepFrames(2);
    sample->GetComponentInChildren<GuildDetail>()->SetData(SampleGuild());

    const auto guilds = sample->GetComponentInChildren<GuildItemScroller>();
    guilds->guildDatas = {Gallery::SampleBase(1, "Ironbark", 0, 12), Gallery::SampleBase(2, "Moonlit Tide", 1, 20),
                          Gallery::SampleBase(3, "Ashen Vow", 1, 3)};
    // Set before ReloadData so that the rows of that reload are drawn with it. The index counts
    // from 0, so the three rows read 1 to 3.
    guilds->onDrawData = [](const Ref<GuildItem>& row, const Shared<_GUILD_BASE>&, int32_t index) {
        row->TextLeftInfo()->SetText(std::to_string(index + 1));
    };
    guilds->ReloadData(0);

    const BossRankingData first{.unit = 3,
                                .level = 88,
                                .level2 = 2,
                                .damage = 4.27,
                                .ranking = 1,
                                .nickname = "Marrow",
                                .playerid = 11,
                                .profileid = 2};
    const BossRankingData fifth{
        .unit = 2, .level = 61, .damage = 812.5, .ranking = 5, .nickname = "Tamsin", .playerid = 13, .profileid = 4};
    // Leaves unit, damage and ranking at their defaults, for the row of a member without a rank.
    const BossRankingData none{.level = 52, .nickname = "Brannoc", .playerid = 15, .profileid = 1};
    Row(sample, "rank1")->SetData(&first);
    Row(sample, "rank5")->SetData(&fifth);
    Row(sample, "rank0")->SetData(&none);
    auto buyer = SampleMember(14, "Oskar the Patient", eGUILD_MEMBER_GRADE_SUB_MASTER, 1);
    const DateTime now = GameData::Inst()->GetServerDateTimeNow();
    // All three are measured from one reading of the clock. The second dates lie two days ahead,
    // one day back and five hours ahead, so a lapsed buff stands between two running ones.
    buyer->buffs = {{13001, {now, now.AddDays(2), kBuffIcon}},
                    {13002, {now, now.AddDays(-1), kBuffIcon + 1}},
                    {13003, {now, now.AddHours(5), kBuffIcon + 2}}};
    Row(sample, "buffs")->SetData(buyer);
    Row(sample, "buffs")->UpdateBuff();
    // Switched on after SetData, so that filling the row cannot undo it.
    Row(sample, "buffs")->ButtonKickout()->Object()->SetActive(true);
    StepFrames(2);
}

namespace {

/// The home window over the sample guild, as its opening reply draws it.
Ref<InterGuildMember> OpenHome() {
    const auto& player = GameData::Inst()->UserData();
    // Must match the nGuildID of SampleGuild, so that the player belongs to the guild being shown.
    player->SetnGuildID(7);
    auto guild = SampleGuild();
    // Takes id and name from the live user data, so the member list holds an entry for the player.
    auto own = SampleMember(player->dwPlayerID, player->szNickName, eGUILD_MEMBER_GRADE_MASTER, 1);
    guild->GuildMember.Add(own);
    // Stored before Open, so the window already has a guild while it is being opened.
    InterGuildMember::SetGuildData(guild);
    const Ref<InterGuildMember> window = UGUIManager::Open<InterGuildMember>();
    window->UpdateData();
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterGuildMember) {
    OpenHome();
}

GALLERY_VIEW(InterGuildMember_Lottery) {
    Gallery::Choose(OpenHome()->Object(), "tabLottery");
}

GALLERY_VIEW(InterGuildMember_Dungeon) {
    Gallery::Choose(OpenHome()->Object(), "tabDungeon");
}

GALLERY_VIEW(InterGuildMember_Boss) {
    Gallery::Choose(OpenHome()->Object(), "tabBoss");
}

GALLERY_VIEW(InterGuildMember_Ranking) {
    Gallery::Choose(OpenHome()->Object(), "tabRanking");
}

GALLERY_VIEW(InterGuildMember_Shop) {
    Gallery::Choose(OpenHome()->Object(), "tabShop");
}

GALLERY_VIEW(InterGuildMember_GuildRanking) {
    Gallery::Choose(OpenHome()->Object(), "tabGuildRanking");
}
