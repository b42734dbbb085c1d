/*
 * Keeps the chat's state for the whole run and turns the server's pushes and replies into lines of
 * three capped channels. A pushed line is checked, cut to what may be shown and put in its
 * channel; if that channel is the current one, the open window's list or else the mini chat is
 * told of it. No line is taken until StartChatting has set the flag that both forms of AddChatData
 * test. The block list and the right to chat are kept here too, and a change in them is passed on
 * to the open windows that depend on it.
 */
#include "social/chat/InterChatting.h"

#include "battle/hud/InterInGame.h"
#include "core/StringMng.h"
#include "engine/base/text/Utf.h"
#include "engine/os/files/Prefs.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Define.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/ChattingScroller.h"
#include "social/chat/InterBlockList.h"
#include "social/chat/UIChatting.h"
#include "tables/TableHelper.h"
#include "ui/UIPlayerInfo.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Packet;

std::list<InterChatting::ChatData> InterChatting::listNormalChatData;
std::list<InterChatting::ChatData> InterChatting::listGuildChatData;
std::list<InterChatting::ChatData> InterChatting::listServerChatData;
std::vector<InterChatting::ChatBlockData> InterChatting::listChatBlockData;
InterChatting::ChatType InterChatting::eCurChatType = InterChatting::ChatType::Normal;
bool InterChatting::bIsCalled = true;
bool InterChatting::bIsChatRight = false;
bool InterChatting::bIsChattingStart = false;
int32_t InterChatting::chatTextHeightGap = 20;
bool InterChatting::isDevLog = false;
std::vector<std::string> InterChatting::devLogList;
// -1 stands for not read yet: the first call of LastTicks() replaces it with the stored value, or
// with 0.
int64_t InterChatting::_lastTicks = -1;

namespace {

/// The separator between the masked text that others see and the text as typed.
constexpr std::string_view kMaskSeparator = "≡";
/// Ends a line that was cut.
constexpr std::string_view kCutMark = "…";

/// What is shown of a pushed line's text: the masked part, and no more of it than a line may have.
std::string ShownText(std::string_view contents) {
    // Without a separator, find gives npos and substr keeps the whole text; "h**l≡hell" becomes
    // "h**l".
    contents = contents.substr(0, contents.find(kMaskSeparator));
    const std::string_view shown = Utf::Left16(contents, static_cast<size_t>(InterChatting::MaxChatLength));
    // The sizes differ only if Left16 dropped something. A text of 120 UTF-16 units ends as its
    // first 100 and the cut mark, one of 100 stays as it is.
    return shown.size() == contents.size() ? std::string(shown) : std::string(shown).append(kCutMark);
}

bool WindowOpen() {
    return UGUIManager::IsOpened<InterChatting>();
}

// Null when the window is closed and also when it has no list, so callers test the result before
// use.
Ref<ChattingScroller> OpenList() {
    const Ref<InterChatting> window = UGUIManager::GetOpened<InterChatting>();
    return window ? window->chattingScroller : Ref<ChattingScroller>();
}

void CheckBadge() {
    // The text has to match the name under which the red dot is known, class and method, or
    // BadgeNewGuildChat is not the one asked.
    BadgeManager::InstanceCheck("InterChatting.BadgeNewGuildChat");
}

std::string TicksKey() {
    return GameData::PrefKey() + "showTicksChatGuild";
}

} // namespace

// The line.

InterChatting::ChatData InterChatting::ChatData::CopyOf(const ChatData& other) {
    ChatData copy = other;
    copy.textheight = 0;
    copy.cellSize = 0;
    return copy;
}

InterChatting::ChatData::ChatData(const _PACKET_BROADCAST_CHAT& packet)
    : chattype(packet.chattype), playerId(packet.playerid), profileid(packet.profile), guildFlag(packet.guildFlag),
      guildEmblem(packet.guildEmblem), guildname(packet.guildname), time(GetDateTime(packet.date, packet.time)),
      rank(packet.rank), nickname(packet.nickname), title_1(packet.title_1), title_2(packet.title_2),
      server(packet.nServerID), message(packet.contents) {}

DateTime InterChatting::ChatData::GetDateTime(int32_t date, int32_t time) {
    // The padding restores leading zeros that a number can't hold: a time of 93005 becomes
    // "093005", which the fixed-width pattern needs. A date of 0 has no valid month, fails to
    // parse and gives the earliest moment.
    const std::string text = Format("{0:00000000}{1:000000}", date, time);
    return DateTime::ParseExact(text, "yyyyMMddHHmmss").value_or(DateTime::MinValue());
}

// The channels.

std::list<InterChatting::ChatData>& InterChatting::ChatList(ChatType type) {
    switch (type) {
    case ChatType::Guild: return listGuildChatData;
    case ChatType::Server: return listServerChatData;
    default: return listNormalChatData;
    }
}

void InterChatting::AddChatData(const _PACKET_BROADCAST_CHAT& packet) {
    if (!bIsChattingStart)
        return;
    if (packet.nReturnCode <= 0) {
        Log::Error("_PACKET_BROADCAST_CHAT retValue {0}", packet.nReturnCode);
        return;
    }
    ChatData chatData(packet);
    // Replaces the raw text that the constructor copied, so that neither the part after the
    // separator nor an overlong line reaches a channel.
    chatData.message = ShownText(packet.contents);
    // The range is tested on the packet's number, so a bad channel is logged here; the overload
    // called below would drop it without a word.
    if (packet.chattype < static_cast<int32_t>(ChatType::Normal) ||
        packet.chattype > static_cast<int32_t>(ChatType::Server)) {
        Log::Error("_PACKET_BROADCAST_CHAT chattype = {0}", packet.chattype);
        return;
    }
    AddChatData(chatData);
}

void InterChatting::AddChatData(const ChatData& chatData) {
    if (!bIsChattingStart)
        return;
    const auto type = static_cast<ChatType>(chatData.chattype);
    // None has to be refused here, because ChatList would hand out the Normal channel for it.
    if (type != ChatType::Normal && type != ChatType::Guild && type != ChatType::Server)
        return;
    std::list<ChatData>& list = ChatList(type);
    // First brings an overfull channel down to MaxChatCount, then decides how to add. With 39
    // lines the new one is simply appended and makes 40; with 40 the oldest goes first and the
    // count stays at 40.
    CheckMaxChatCount(list);
    const bool plain = list.size() < MaxChatCount;
    switch (type) {
    case ChatType::Normal: plain ? AddChatNormal(chatData) : AddChatNormalWithRemove(chatData); break;
    case ChatType::Guild: plain ? AddChatGuild(chatData) : AddChatGuildWithRemove(chatData); break;
    default: plain ? AddChatServer(chatData) : AddChatServerWithRemove(chatData); break;
    }
}

void InterChatting::CheckMaxChatCount(std::list<ChatData>& list) {
    while (list.size() > MaxChatCount)
        list.pop_front();
}

namespace {

/// What the additions share: the open window's list or the mini chat hears of a line of the current channel, and
/// the channel drops its oldest line if asked to and keeps the new one.
void AddToChannel(InterChatting::ChatType type, std::list<InterChatting::ChatData>& list,
                  const InterChatting::ChatData& chatData, bool remove) {
    if (type == InterChatting::eCurChatType) {
        if (WindowOpen()) {
            // Told before the channel changes, while the front is still the line about to go: the
            // list gets that line's sender, or 0 when nothing is dropped.
            if (const Ref<ChattingScroller> scroller = OpenList())
                scroller->AddChatData(chatData, remove, remove && !list.empty() ? list.front().playerId : 0);
        } else if (InterChatting::GetBlockPlayer(chatData.playerId) < 0 && chatData.playerId > 0) {
            // Reached only with the window closed. Blocked senders are left out, and so are lines
            // made by the client, whose player id is below 1.
            InterChatting::ShowInChatMini(chatData);
        }
    }
    if (remove && !list.empty())
        list.pop_front();
    list.push_back(chatData);
}

} // namespace

void InterChatting::AddChatNormal(const ChatData& chatData) {
    AddToChannel(ChatType::Normal, listNormalChatData, chatData, false);
}

void InterChatting::AddChatGuild(const ChatData& chatData) {
    AddToChannel(ChatType::Guild, listGuildChatData, chatData, false);
    // Has to follow the addition, since the check reads the newest line of the guild channel.
    CheckBadge();
}

void InterChatting::AddChatServer(const ChatData& chatData) {
    AddToChannel(ChatType::Server, listServerChatData, chatData, false);
}

void InterChatting::AddChatNormalWithRemove(const ChatData& chatData) {
    AddToChannel(ChatType::Normal, listNormalChatData, chatData, true);
}

void InterChatting::AddChatGuildWithRemove(const ChatData& chatData) {
    // No red dot check here: the periodic check of every red dot finds the line.
    AddToChannel(ChatType::Guild, listGuildChatData, chatData, true);
}

void InterChatting::AddChatServerWithRemove(const ChatData& chatData) {
    AddToChannel(ChatType::Server, listServerChatData, chatData, true);
}

void InterChatting::ShowInChatMini(const std::optional<ChatData>& chatData) {
    // Outside the hub there is no mini chat, and the call does nothing.
    const Ref<InterInGame> hub = InterInGame::Find();
    if (!hub)
        return;
    if (!chatData) {
        hub->AddChatMini(std::nullopt);
        return;
    }
    hub->AddChatMini(InterInGame::ChatLine{.server = chatData->server,
                                           .rank = chatData->rank,
                                           .nickname = chatData->nickname,
                                           .message = chatData->message});
}

void InterChatting::AddPreviousChat(const SharedList<Shared<_PACKET_BROADCAST_CHAT>>& chatlist) {
    // Comes before the null test, so a reply without a history still leaves the channels empty.
    ClearChatData();
    if (!chatlist)
        return;
    // Each line takes the same path as a live push, with the same checks and cut. The history must
    // run from oldest to newest, because a full channel drops from the front.
    for (const auto& packet : chatlist)
        if (packet)
            AddChatData(*packet);
}

void InterChatting::AddPreviousGuildChat(const SharedList<Shared<_PACKET_BROADCAST_CHAT>>& chatlist) {
    // Only the guild channel is replaced; the other two keep their lines.
    listGuildChatData.clear();
    if (chatlist)
        for (const auto& packet : chatlist)
            if (packet)
                AddChatData(*packet);
    // Any real moment is later than 0, so the check that follows finds an unseen line whenever the
    // channel is not empty and the player has a guild. The reset must therefore come before the
    // check.
    LastTicks(0);
    CheckBadge();
}

void InterChatting::ClearChatData() {
    ShowInChatMini(std::nullopt);
    listNormalChatData.clear();
    listGuildChatData.clear();
    listServerChatData.clear();
    if (const Ref<ChattingScroller> scroller = OpenList())
        scroller->InitList();
}

void InterChatting::ResetChatData() {
    ShowInChatMini(std::nullopt);
    // The mini chat is cleared even so, but without a current channel there are no lines to
    // rebuild from.
    if (eCurChatType == ChatType::None)
        return;
    const Ref<InterChatting> window = UGUIManager::GetUI<InterChatting>();
    if (window && window->chattingScroller)
        window->chattingScroller->ResetChatData(ChatList(eCurChatType));
}

// The requests.

void InterChatting::StartChatting() {
    // Set before the request, because the history in the reply goes through AddChatData, which
    // drops every line while this is false.
    bIsChattingStart = true;
    Network::Packets().Send_PreviousChat([](_PACKET_RESPONSE_PREVIOUS_CHAT& reply) {
        // A refusal is the server's answer and no fault of the game: it is counted, and noted in the log.
        if (reply.nReturnCode <= 0) {
            UIPlayerInfo::ErrorSign(1);
            Log::Info("_PACKET_RESPONSE_PREVIOUS_CHAT retValue {0}", reply.nReturnCode);
            return reply.nReturnCode;
        }
        AddPreviousChat(reply.chat);
        CheckChatRight();
        // Asked again after the whole history: a channel that came back empty caused no check, and
        // neither did lines added with a removal.
        CheckBadge();
        return reply.nReturnCode;
    });
}

void InterChatting::RequestChangeLanguage(int32_t language) {
    Network::Packets().Send_ChangeChatLanguage(
        [](_PACKET_RESPONSE_CHANGE_CHAT_LANGUAGE& reply) {
            // A refusal leaves the channels as they were; only an accepted change empties and
            // refills them.
            if (reply.nReturnCode <= 0) {
                UIPlayerInfo::ErrorSign(1);
                Log::Info("_PACKET_RESPONSE_CHANGE_CHAT_LANGUAGE retValue {0}", reply.nReturnCode);
            } else {
                AddPreviousChat(reply.chat);
            }
            return reply.nReturnCode;
        },
        GameData::GetLanguageServer(language));
}

void InterChatting::RequestChatBlockList() {
    Network::Packets().Send_ChatBlockId_list([](_PACKET_RESPONSE_CHATBLOCKID_LIST& reply) {
        if (reply.nReturnCode <= 0) {
            UIPlayerInfo::ErrorSign(1);
            Log::Info("_PACKET_RESPONSE_CHATBLOCKID_LIST retValue {0}", reply.nReturnCode);
            return reply.nReturnCode;
        }
        // The reply is the whole list: appending it to the one kept would leave a copy of an unblocked player.
        listChatBlockData.clear();
        // A reply without a list empties the block list. Ids below 1 are skipped, since they mark
        // the client's own lines, which belong to no player.
        if (reply.blocklist)
            for (const auto& entry : reply.blocklist)
                if (entry && entry->blockid > 0)
                    listChatBlockData.push_back({entry->blockid, entry->nickname});
        if (WindowOpen())
            ResetChatData();
        if (const Ref<InterBlockList> blockList = UGUIManager::GetOpened<InterBlockList>())
            blockList->UpdateData();
        return reply.nReturnCode;
    });
}

// The block list.

void InterChatting::AddChatBlockData(int32_t playerId, const std::string& nickname) {
    listChatBlockData.push_back({playerId, nickname});
    if (WindowOpen())
        ResetChatData();
}

void InterChatting::RemoveChatBlockData(int32_t playerId) {
    // The index stays valid for the erase below, as nothing changes the list in between. An id
    // that is not in the list is logged and changes nothing.
    const int32_t index = GetBlockPlayer(playerId);
    if (index < 0) {
        Log::Error("_PACKET_RESPONSE_UNREGIST_BLOCKCHAT => NotExist packet.blockid: {0}", playerId);
        return;
    }
    listChatBlockData.erase(listChatBlockData.begin() + index);
    if (WindowOpen())
        ResetChatData();
    if (const Ref<InterBlockList> blockList = UGUIManager::GetOpened<InterBlockList>())
        blockList->UpdateData();
}

int32_t InterChatting::GetBlockPlayer(int32_t playerId) {
    for (size_t index = 0; index < listChatBlockData.size(); ++index)
        if (listChatBlockData[index].playerId == playerId)
            return static_cast<int32_t>(index);
    return -1;
}

// The right to chat, the guild, the ban.

void InterChatting::CheckChatRight() {
    const auto& player = GameData::Inst()->UserData();
    // Without user data there is no right to chat.
    const bool right = player && player->nMaxZone >= Zelqor::Define::ALLOW_CHAT_ZONEID;
    // Leaves early so that the window hears of changes only. The new value is stored before the
    // window is told, so code it runs can already read it.
    if (right == bIsChatRight)
        return;
    bIsChatRight = right;
    if (const Ref<InterChatting> window = UGUIManager::GetOpened<InterChatting>(); window && window->uiChatting)
        window->uiChatting->CheckChatRight();
}

void InterChatting::SetGuildState(bool bGuildEnter) {
    // The manager is tested first, so the call also works while there is none. An open window's
    // input part takes over the whole change; otherwise the guild channel is emptied here, on
    // joining as well as on leaving, and no lines of a former guild remain.
    const Ref<InterChatting> window = UGUIManager::Inst() ? UGUIManager::GetOpened<InterChatting>() : nullptr;
    if (window && window->uiChatting)
        window->uiChatting->SetGuildState(bGuildEnter);
    else
        listGuildChatData.clear();
}

void InterChatting::AddChatLimitMessage() {
    ChatData chatData;
    // These values keep the line plain: titles of 0 fail IsDisplayCalled, the negative flag and
    // emblem fail IsDisplayGuild, and player id 0 keeps the line out of the mini chat.
    chatData.title_1 = chatData.title_2 = 0;
    chatData.playerId = 0;
    chatData.profileid = 1;
    chatData.guildFlag = chatData.guildEmblem = -1;
    // With None as the current channel, AddChatData drops the line.
    chatData.chattype = static_cast<int32_t>(eCurChatType);
    chatData.time = GameData::Inst()->GetServerDateTimeNow();
    Zelqor::Struct::_DATETIME end;
    if (const auto& player = GameData::Inst()->UserData())
        if (const auto stored = player->DateTime.At(Zelqor::Enum::DATETIME_CHATBLOCK))
            end = *stored;
    const DateTime until = ChatData::GetDateTime(end.nDate, end.nTime);
    chatData.message =
        StringMng::Format(TableHelper::GetLocalization("UI_Chat_String_24"), until.Month(), until.Day(), until.Hour());
    AddChatData(chatData);
}

bool InterChatting::IsDisplayCalled(const ChatData& chatdata) {
    return bIsCalled && (chatdata.title_1 > 0 || chatdata.title_2 > 0);
}

bool InterChatting::IsDisplayGuild(const ChatData& chatdata) {
    // 0 is a valid flag and emblem, so a line without a guild needs a negative number; the zeros
    // of a default ChatData would count as a guild.
    return chatdata.guildFlag >= 0 && chatdata.guildEmblem >= 0;
}

// The guild lines seen.

int64_t InterChatting::LastTicks() {
    if (_lastTicks == -1) {
        const std::string text = Prefs::GetString(TicksKey(), "0");
        int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be a number: "12x" or an empty text counts as 0, as if no line had
        // been seen.
        _lastTicks = error == std::errc() && end == text.data() + text.size() ? value : 0;
    }
    return _lastTicks;
}

void InterChatting::LastTicks(int64_t value) {
    // Memory and preferences are written together, so later reads need not go back to the
    // preferences.
    _lastTicks = value;
    Prefs::SetString(TicksKey(), std::to_string(value));
}

bool InterChatting::BadgeNewGuildChat(const BadgeManager::Arguments& /*arguments*/) {
    const auto& player = GameData::Inst()->UserData();
    // The test for an empty channel also protects back() below, which needs at least one line.
    if (!player || player->nGuildID() == 0 || listGuildChatData.empty())
        return false;
    // Lines are appended as they arrive, so the last one stands for the newest. With 500 seen and
    // a last line at 700 the dot shows; once 700 is stored it goes out.
    return LastTicks() < listGuildChatData.back().time.Ticks();
}
