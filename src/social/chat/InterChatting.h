#pragma once

#include "engine/base/DateTime.h"
#include "protocol/Forward.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

#include <list>
#include <optional>
#include <string>
#include <vector>

class Button;
class ChattingScroller;
class DropDown;
class Text;
class Toggle;
class UIChatPlayerSet;
class UIRect;
class UIChatting;
class UIChattingItem;

/// Chat in three channels. The class keeps, for the whole run and whether the window exists or not, the recent
/// lines of each channel, the block list, the right to chat and the last guild line seen; the server decides who
/// hears a line, and every line, the player's own too, comes back as a push. The window shows the current channel;
/// the hub's mini chat shows its newest line from a sender that is not blocked, whether the window is open or not.
class InterChatting : public InterBase {
public:
    /// The channel; also the channel number of the chat packets.
    enum class ChatType : int32_t { None = 0, Normal = 1, Guild = 2, Server = 3 };

    /// One chat line. The channels and the mini chat share a line; the message list keeps copies, and sets the two
    /// heights.
    struct ChatData {
        int32_t chattype = 0;
        /// Below 1 for a line that the client made itself, such as the chat ban's.
        int32_t playerId = 0;
        int32_t profileid = 0;
        /// Negative without a guild, as is the emblem.
        int32_t guildFlag = 0;
        int32_t guildEmblem = 0;
        std::string guildname;
        DateTime time;
        int32_t rank = 0;
        std::string nickname;
        /// 0 or less for no title.
        int32_t title_1 = 0;
        int32_t title_2 = 0;
        /// 0 or less is not shown.
        int32_t server = 0;
        std::string message;
        float textheight = 0;
        float cellSize = 0;

        ChatData() = default;
        /// A copy of every field but the two heights.
        static ChatData CopyOf(const ChatData& other);
        /// From a pushed line, whose text has been cut already.
        explicit ChatData(const Zelqor::Packet::_PACKET_BROADCAST_CHAT& packet);

        /// A date yyyyMMdd and a time HHmmss as one moment; the earliest moment if they make no date.
        static DateTime GetDateTime(int32_t date, int32_t time);
    };

    /// A blocked player, with the name it was blocked under.
    struct ChatBlockData {
        int32_t playerId = 0;
        std::string nickname;
    };

    static constexpr size_t MaxChatCount = 40;
    /// The most of a line that is shown, and that may be typed, in UTF-16 units. A longer line is cut to it before
    /// anything lays it out, so that what another player sends costs no more than a line that fits.
    static constexpr int32_t MaxChatLength = 100;

    // What the rest of the client calls.

    /// At the hub's start, and again after a reconnection: from now on lines are taken, and the history replaces the
    /// channels.
    static void StartChatting();
    /// A pushed line: cut at the first "≡" and to `MaxChatLength`, and put in its channel.
    static void AddChatData(const Zelqor::Packet::_PACKET_BROADCAST_CHAT& packet);
    /// A line made by the client, put in its channel as it stands.
    static void AddChatData(const ChatData& chatData);
    /// The guild's history, pushed: it replaces the guild channel, and every line of it counts as unseen.
    static void AddPreviousGuildChat(const SharedList<Shared<Zelqor::Packet::_PACKET_BROADCAST_CHAT>>& chatlist);
    /// The history of all three channels: it replaces them.
    static void AddPreviousChat(const SharedList<Shared<Zelqor::Packet::_PACKET_BROADCAST_CHAT>>& chatlist);
    /// At the battle scene's start.
    static void RequestChatBlockList();
    /// The interface language changed (the engine's language number): the history in the server's answer replaces
    /// the channels.
    static void RequestChangeLanguage(int32_t language);
    /// The right to chat follows the furthest zone; the open window's input is told of a change.
    static void CheckChatRight();
    /// The player joined (true) or left a guild.
    static void SetGuildState(bool bGuildEnter);
    /// The chat ban's line, in the current channel.
    static void AddChatLimitMessage();

    /// The message list is rebuilt from the current channel, and the mini chat cleared.
    static void ResetChatData();
    /// Empties the three channels, the mini chat and the open window's list.
    static void ClearChatData();

    static void AddChatBlockData(int32_t playerId, const std::string& nickname);
    static void RemoveChatBlockData(int32_t playerId);
    /// The place of the first entry of that player in the block list, or -1.
    static int32_t GetBlockPlayer(int32_t playerId);

    /// The rows show the sender's titles, and the line has one.
    static bool IsDisplayCalled(const ChatData& chatdata);
    static bool IsDisplayGuild(const ChatData& chatdata);

    /// The moment of the newest guild line seen, in ticks of the lines' calendar; 0 when none has been. Read once a
    /// run from the player's preferences, and written back to them.
    static int64_t LastTicks();
    static void LastTicks(int64_t value);

    /// Red dot "InterChatting.BadgeNewGuildChat": the guild channel has a line newer than the last one seen.
    static bool BadgeNewGuildChat(const BadgeManager::Arguments& arguments);

    /// The hub's mini chat shows the line, or nothing.
    static void ShowInChatMini(const std::optional<ChatData>& chatData);
    /// A developer line in the open window's developer panel; with `log`, in the log as well.
    static void AddDevText(const std::string& text, bool log);
    /// Kept for the developer panel while its log is switched on.
    static void AddDevLog(const std::string& log);

    /// The lines of a channel, oldest first; the lines of None are Normal's.
    static std::list<ChatData>& ChatList(ChatType type);

    static std::list<ChatData> listNormalChatData;
    static std::list<ChatData> listGuildChatData;
    static std::list<ChatData> listServerChatData;
    static std::vector<ChatBlockData> listChatBlockData;
    static ChatType eCurChatType;
    /// The rows show the senders' titles.
    static bool bIsCalled;
    static bool bIsChatRight;
    static bool bIsChattingStart;
    /// How much higher a message's bubble is than its text.
    static int32_t chatTextHeightGap;
    static bool isDevLog;
    static std::vector<std::string> devLogList;

    // The window.

    void OnOpen() override;
    /// A tapped row: another player's opens the menu.
    void SelectPlayer(Ref<UIChattingItem> chatItem);
    void OnActiveChatPlayerSet(bool bActive);

    // The developer panel.
    void setDropDown(int32_t option);
    void OnDevOpen();
    void OnDevClose();
    void OnDevClear();
    void OnDevSubmit();
    void OnToggleDevLog(bool isOn);

    Ref<ChattingScroller> chattingScroller;
    Ref<UIChatting> uiChatting;
    Ref<UIChatPlayerSet> uiChatPlayerSet;
    Ref<SceneObject> goDev;
    Ref<DropDown> options;
    Ref<Text> command;
    Ref<Button> btnClear;
    Ref<Button> btnSubmit;
    Ref<Toggle> toggleDevLog;
    Ref<UIRect> scrollRect;
    Ref<Text> baseItemDev;
    Ref<Text> tmproTempMsg;
    Ref<UIRect> rtTempMsg;
    std::vector<std::string> optionList;
    /// No command until one is chosen.
    int32_t nCurOption = 3;

private:
    void OnCreate() override;
    void InitDev();
    void addDevText(const std::string& text);
    void OutDevLog();
    void ClearDevLines();

    std::vector<Ref<SceneObject>> devLines;

    // A channel's additions: the plain one, and the one that drops the oldest line first.
    static void AddChatNormal(const ChatData& chatData);
    static void AddChatGuild(const ChatData& chatData);
    static void AddChatServer(const ChatData& chatData);
    static void AddChatNormalWithRemove(const ChatData& chatData);
    static void AddChatGuildWithRemove(const ChatData& chatData);
    static void AddChatServerWithRemove(const ChatData& chatData);
    static void CheckMaxChatCount(std::list<ChatData>& list);

    static int64_t _lastTicks;

    REFLECT(InterChatting, InterBase,
            FIELDS(chattingScroller, uiChatting, uiChatPlayerSet, goDev, options, command, btnClear, btnSubmit,
                   toggleDevLog, scrollRect, baseItemDev, tmproTempMsg, rtTempMsg),
            OPERATIONS(OnOpen, OnClose, OnActiveChatPlayerSet, setDropDown, OnDevOpen, OnDevClose, OnDevClear,
                       OnDevSubmit, OnToggleDevLog, BadgeNewGuildChat));
};
