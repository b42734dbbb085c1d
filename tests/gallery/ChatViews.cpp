/*
 * Shows the chat window in its channels and states, and the list of blocked players. Talk writes
 * the player's progress, the current channel and eighteen sample lines into static chat state, and
 * OpenOn opens the window over them. Views that need another state change the player before OpenOn
 * or act on the window after it. The chat data and the block list belong to InterChatting itself
 * and not to a window.
 */
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/Define.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/InterBlockList.h"
#include "social/chat/InterChatting.h"
#include "social/chat/UIChatting.h"
#include "support/Frames.h"

using namespace Zelqor::Packet;
using ChatType = InterChatting::ChatType;

namespace {

// One sender of sample lines; the fields are copied as they are into the broadcast packet.
struct Sample {
    int32_t id;
    const char* nickname;
    int32_t server, rank, profile, flag, emblem;
    const char* guild;
    int32_t title_1, title_2;
};

constexpr Sample kSpeakers[] = {
    {930001, "Brannoc", 1, 3, 2, 1, 3, "Ember Hall", 1001, 0},
    {930002, "Ysolde", 1, 18, 3, -1, -1, "", 0, 0},
    {930003, "Tamsin", 2, 42, 4, 2, 4, "Ember Hall", 1002, 1003},
};
// The second saying is much longer than the others, which gives the window a line to wrap.
constexpr const char* kSayings[] = {
    "Anyone up for the raid tonight?",
    "That boss hits hard at wave 30. Bring a healer pet and the fire relic, or the last wave will catch you out.",
    "Good luck with your summons!",
    "Where do you farm gold the fastest?",
};

/// Lines of three senders in every channel, the player's own among them, for a player far enough to chat.
void Talk(ChatType shown, bool right = true) {
    const auto player = GameData::Inst()->UserData();
    // The zone decides whether chat is open, so it is set before CheckChatRight is called below.
    // With `right` false the player gets zone 100101 instead of the one that allows chat.
    player->nMaxZone = right ? Zelqor::Define::ALLOW_CHAT_ZONEID : 100101;
    player->guildID = 7001;
    InterChatting::bIsChattingStart = true;
    InterChatting::eCurChatType = shown;
    InterChatting::CheckChatRight();
    for (int32_t channel = 1; channel <= 3; ++channel) {
        for (int32_t turn = 0; turn < 6; ++turn) {
            // Adding the channel shifts the order of the speakers from one channel to the next.
            // Channel 1 starts with Ysolde, then Tamsin, then Brannoc, and in six turns each of
            // them speaks twice.
            const Sample& speaker = kSpeakers[(turn + channel) % 3];
            // The saying moves on by three places of four, so all four come up in a channel: for
            // channel 1 the indices run 1, 0, 3, 2, 1, 0. The time rises by 100 a turn, from
            // 120000 to 120500, so later lines carry later times.
            _PACKET_BROADCAST_CHAT line{.nReturnCode = 1,
                                        .playerid = speaker.id,
                                        .nickname = speaker.nickname,
                                        .nServerID = speaker.server,
                                        .chattype = channel,
                                        .contents = kSayings[(turn * 3 + channel) % 4],
                                        .date = 20261230,
                                        .time = 120000 + turn * 100,
                                        .profile = speaker.profile,
                                        .guildFlag = speaker.flag,
                                        .guildEmblem = speaker.emblem,
                                        .guildname = speaker.guild,
                                        .rank = speaker.rank,
                                        .title_1 = speaker.title_1,
                                        .title_2 = speaker.title_2};
            InterChatting::AddChatData(line);
        }
    }
}

Ref<InterChatting> OpenOn(ChatType shown, bool right = true) {
    Talk(shown, right);
    const Ref<InterChatting> window = UGUIManager::Open<InterChatting>();
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterChatting) {
    OpenOn(ChatType::Normal);
}

GALLERY_VIEW(InterChatting_Guild) {
    const Ref<InterChatting> window = OpenOn(ChatType::Normal);
    // The window opens on the normal channel and the tab is pressed afterwards, so the picture
    // also goes through the switch of channels.
    Gallery::Choose(window->Object(), "tabGuild");
}

GALLERY_VIEW(InterChatting_Server) {
    const Ref<InterChatting> window = OpenOn(ChatType::Normal);
    Gallery::Choose(window->Object(), "tabServer");
}

GALLERY_VIEW(InterChatting_Shut) {
    OpenOn(ChatType::Normal, false);
}

GALLERY_VIEW(InterChatting_Typing) {
    const Ref<InterChatting> window = OpenOn(ChatType::Normal);
    window->uiChatting->OnSize(false);
    window->uiChatting->InputChatSelect();
}

GALLERY_VIEW(InterChatting_Menu) {
    const Ref<InterChatting> window = OpenOn(ChatType::Normal);
    // The id, server and rank repeat those of Tamsin in kSpeakers, so the menu fits a sender whose
    // lines are on the screen. The data is set before the menu is made visible.
    window->uiChatPlayerSet->SetData(930003, "<color=#f5c542>[S2]</color><color=#6aa8ff>[Rank 42]</color> Tamsin");
    window->OnActiveChatPlayerSet(true);
}

GALLERY_VIEW(InterChatting_Ban) {
    const auto player = GameData::Inst()->UserData();
    player->ePermission = Zelqor::Enum::PERMISSION_EDITUSER;
    // Replaces the player's list with one of four entries, and only the chat block's entry is
    // filled. The block is in place before the window opens.
    player->DateTime = SharedList<Shared<Zelqor::Struct::_DATETIME>>::Make(4);
    player->DateTime.TrySet(Zelqor::Enum::DATETIME_CHATBLOCK,
                            MakeShared<Zelqor::Struct::_DATETIME>(Zelqor::Struct::_DATETIME{20261231, 213000}));
    OpenOn(ChatType::Normal);
    // Added after Talk has put in its lines, so the notice comes last.
    InterChatting::AddChatLimitMessage();
}

GALLERY_VIEW(InterChatting_Developer) {
    const Ref<InterChatting> window = OpenOn(ChatType::Normal);
    window->OnDevOpen();
    window->setDropDown(0);
    InterChatting::AddDevText("Version 1.0.0\nDevice: desktop\nServer: local", false);
}

GALLERY_OPENS(InterBlockList) {
    // The entries go straight into the static list, with ids 910001 to 910012, and are added to
    // whatever it already holds.
    for (int32_t id = 1; id <= 12; ++id)
        InterChatting::listChatBlockData.push_back(
            {910000 + id, Format("<color=#f5c542>[S1]</color><color=#6aa8ff>[Rank {0}]</color> Player{0}", id)});
    UGUIManager::Open<InterBlockList>();
}

GALLERY_VIEW(InterBlockList_Empty) {
    // The list is static and may still hold entries from before, so it has to be emptied here.
    InterChatting::listChatBlockData.clear();
    UGUIManager::Open<InterBlockList>();
}
