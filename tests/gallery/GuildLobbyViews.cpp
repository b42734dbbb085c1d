/*
 * Shows the guild lobby to a player without a guild, and the information tab to a member of one.
 * Lobby views start from OpenLobby, which clears the player's guild id and puts in a fixed list;
 * information views start from ShowInfoTab, which stores a guild and instantiates the tab alone
 * from a sample template. From there the views call the handlers of the panels directly, stepping
 * frames where a panel needs time to appear. Both helpers write to the shared user data.
 */
#include "engine/BuildPaths.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "gallery/GuildSamples.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/info/UIGuildMemberGuildDetail.h"
#include "social/guild/info/UIGuildMemberManagement.h"
#include "social/guild/info/UIGuildMemberPanels.h"
#include "social/guild/lobby/GuildModify.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/guild/lobby/UIGuildFlag.h"
#include "social/guild/lobby/UIGuildJoinFound.h"
#include "social/guild/lobby/UIGuildJoinGuildDetail.h"
#include "social/guild/lobby/UIGuildJoinJoin.h"
#include "support/Frames.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

// Returns the live user data rather than a copy, so whatever a view sets through it is seen by the
// windows as well.
_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

Shared<_GUILD_BASE> Base(int32_t id, std::string name, int32_t joinType, int32_t level, int32_t count) {
    auto guild = Gallery::SampleBase(id, std::move(name), joinType, count);
    guild->szGuildIntro = "Daily boss runs, friendly chat.";
    guild->nJoinLevel = level;
    return guild;
}

// Mixes both join types with join levels from 0 to 200 and 3 to 20 members. The wait list view
// refers to guilds 2 and 5 by id, so these must stay in the list.
SharedList<Shared<_GUILD_BASE>> SampleList() {
    return {Base(1, "Ironbark", 0, 0, 12), Base(2, "MoonlitTide", 1, 40, 20), Base(3, "AshenVow", 1, 0, 3),
            Base(4, "Stormcallers", 0, 80, 19), Base(5, "Embergard", 1, 200, 7)};
}

Shared<_GUILD_MEMBER_DATA> Member(int32_t id, std::string name, eGUILD_MEMBER_GRADE grade, int32_t online) {
    auto member = Gallery::SampleMember(id, std::move(name), grade);
    member->nOnline = online;
    // Spending follows from the id: member 21 gets 19110 and member 22 gets 20020.
    member->nUseDia = id * 910;
    return member;
}

/// A guild of which the sample player has the grade given.
Shared<_GUILD_DATA> SampleGuild(eGUILD_MEMBER_GRADE ownGrade) {
    auto guild = MakeShared<_GUILD_DATA>();
    // Must equal the id that ShowInfoTab gives the player.
    guild->nGuildID = 3;
    guild->szGuildName = "AshenVow";
    guild->szGuildIntro = "We clear the boss every day and welcome new players.";
    guild->nJoinType = 1;
    guild->nJoinLevel = 30;
    guild->nFlag = Gallery::kGuildFlag;
    guild->nEmblem = Gallery::kGuildEmblem;
    const int32_t own = Player().dwPlayerID;
    guild->GuildMember.Add(Member(own, Player().szNickName, ownGrade, 1));
    // Keeps exactly one master in the guild. With the player as master the list has six entries;
    // with another grade Marrow takes the post and it has seven.
    if (ownGrade != eGUILD_MEMBER_GRADE_MASTER)
        guild->GuildMember.Add(Member(21, "Marrow", eGUILD_MEMBER_GRADE_MASTER, 1));
    guild->GuildMember.Add(Member(22, "Quillfeather", eGUILD_MEMBER_GRADE_SUB_MASTER, 0));
    guild->GuildMember.Add(Member(23, "Tamsin", eGUILD_MEMBER_GRADE_NORMAL, 1));
    guild->GuildMember.Add(Member(24, "Brannoc", eGUILD_MEMBER_GRADE_NORMAL, 0));
    // Applicants share the list with the members and differ only by grade; one is online and one
    // is not.
    guild->GuildMember.Add(Member(25, "Hopeful", eGUILD_MEMBER_GRADE_AWAITER, 1));
    guild->GuildMember.Add(Member(26, "Wanderer", eGUILD_MEMBER_GRADE_AWAITER, 0));
    return guild;
}

Ref<InterGuildJoin> OpenLobby() {
    // An id of 0 stands for no guild, and replaces the 3 that ShowInfoTab may have left in the
    // shared user data.
    Player().SetnGuildID(0);
    const auto lobby = UGUIManager::Open<InterGuildJoin>();
    // Assigned after Open, so that nothing done while opening can replace it; UpdateList then
    // draws the tab from it.
    UIGuildJoinJoin::GuildList = SampleList();
    lobby->JoinTab()->UpdateList();
    StepFrames(2);
    return lobby;
}

/// The information tab alone, as the master, with the guild kept.
Ref<UIGuildMemberGuildDetail> ShowInfoTab(eGUILD_MEMBER_GRADE grade = eGUILD_MEMBER_GRADE_MASTER) {
    GuildModify::SetTable();
    Player().SetnGuildID(3);
    // The player's id and the guild are both in place before the tab is instantiated, and
    // UpdateData below is passed no guild of its own.
    InterGuildMember::SetGuildData(SampleGuild(grade));
    Resources::AddRoot(ZELQOR_SOURCE_DIR "/tests/scenarios/resources");
    const auto sample = Resources::RequireTemplate("samples/GuildInfoTab")
                            ->Instantiate(UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::Popup));
    StepFrames(2);
    const auto tab = sample->GetComponentInChildren<UIGuildMemberGuildDetail>();
    tab->UpdateData();
    // Lets the drawn tab settle, as callers go on to open panels from it at once.
    StepFrames(2);
    return tab;
}

} // namespace

GALLERY_OPENS(InterGuildJoin) {
    OpenLobby();
}

GALLERY_VIEW(GuildLobby_WaitList) {
    auto& player = Player();
    // Set before OpenLobby, so the lobby opens with the applications already made. Both ids name
    // guilds of SampleList with join type 1.
    player.ApplyGuildList = {MakeShared<_GUILD_ID>(_GUILD_ID{.nGuildID = 2}),
                             MakeShared<_GUILD_ID>(_GUILD_ID{.nGuildID = 5})};
    // Kept apart from the list, so it has to be changed along with the number of entries above.
    player.applyGuildListCount = 2;
    OpenLobby()->JoinTab()->OnWaitList();
}

GALLERY_VIEW(GuildLobby_Search) {
    const auto lobby = OpenLobby();
    lobby->JoinTab()->OnSearch();
    // Gives the search panel a frame before it is looked up among the lobby's children.
    StepFrames(1);
    const auto search = lobby->Object()->GetComponentInChildren<UIGuildJoinSearch>();
    // The result is handed straight to the scroller, so no search has to be sent; ReloadData then
    // draws the one row.
    search->Scroller()->guildDatas = {Base(4, "Stormcallers", 0, 80, 19)};
    search->Scroller()->ReloadData(0);
}

GALLERY_VIEW(GuildLobby_Popup) {
    const auto lobby = OpenLobby();
    const auto popup = lobby->LoadUI<UIGuildJoinGuildDetail>("Datas/UI/ScriptPrefab/Window/UIGuildJoinGuildDetail");
    auto guild = SampleGuild(eGUILD_MEMBER_GRADE_NORMAL);
    // The popup shows a guild from outside, so the player is taken out again. Built with the
    // normal grade, the guild keeps Marrow as master and entries 21 to 26 remain.
    guild->GuildMember.RemoveIf([](const auto& member) { return member->nPlayerID == Player().dwPlayerID; });
    popup->ShowGuild(guild);
}

GALLERY_VIEW(GuildLobby_Found) {
    const auto lobby = OpenLobby();
    Gallery::Choose(lobby->Object(), "tabFound");
    // The form is reached through the tab just chosen, which gets two frames first.
    StepFrames(2);
    const auto form = lobby->FoundTab()->Form();
    form->InputName()->SetText("Lanterns");
    form->InputIntro()->SetText("New players welcome. We fight the boss every evening.");
    // Writes the level into the form's own guild; UptedeLevel takes no value, so it has to follow
    // this line to show 100.
    form->guildBase->nJoinLevel = 100;
    form->UptedeLevel();
}

GALLERY_VIEW(GuildLobby_FlagPicker) {
    const auto lobby = OpenLobby();
    Gallery::Choose(lobby->Object(), "tabFound");
    StepFrames(2);
    lobby->FoundTab()->Form()->OnGuildFlag();
}

GALLERY_VIEW(GuildInfo_Master) {
    ShowInfoTab();
}

GALLERY_VIEW(GuildInfo_SubMaster) {
    ShowInfoTab(eGUILD_MEMBER_GRADE_SUB_MASTER);
}

GALLERY_VIEW(GuildInfo_Applicants) {
    ShowInfoTab()->OnWaiting();
}

GALLERY_VIEW(GuildInfo_Settings) {
    ShowInfoTab()->OnManagement();
}

GALLERY_VIEW(GuildInfo_Appoint) {
    const auto tab = ShowInfoTab();
    // Opens the management panel first, because OnAppoint is called on that panel and not on the
    // tab.
    tab->OnManagement();
    tab->Management()->OnAppoint();
}

GALLERY_VIEW(GuildInfo_Mandate) {
    const auto tab = ShowInfoTab();
    // As for appointing, the panel must be open before its handler is called.
    tab->OnManagement();
    tab->Management()->OnMandate();
}
