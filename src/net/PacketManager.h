/*
 * Pairs typed requests with the listeners for their replies, and hands arriving packets to
 * whatever is bound under their number. A request can go through SendRequest, which checks the
 * pairing, to SendAwaiting, where the types no longer matter. Arriving bytes take the opposite
 * way: the first Parse makes a record on the connection's thread, the second runs the bound
 * listeners on the main thread. There is a listener table for each of these threads, and a lock
 * for the one used off the main thread. Open has to attach a connection and its log-in be answered
 * before ordinary requests go out; SendHeld then releases those that waited.
 */
#pragma once

#include "engine/Prelude.h"
#include "net/ListenerTable.h"
#include "protocol/Forward.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/enums/QuestEnums.h"
#include "protocol/enums/StatEnums.h"

namespace Network {

namespace Enum = Zelqor::Enum;
namespace Packet = Zelqor::Packet;
namespace Struct = Zelqor::Struct;

// Declared but not included: the class below names the socket just through Shared, so users of
// this header don't have to compile against the connection's own header.
class CommonSocket;

/// Is shown a request that was just sent, in development builds only.
using DebugAction = Callback<const AnyRecord&>;

/// Routes packets between the game connection and the rest of the client. It outlives every connection. Main thread
/// only, unless noted.
///
///     Network::Packets().Send_Logout([window = Ref(this)](const _PACKET_RESPONSE_LOGOUT& reply) { ...; return 1; });
class PacketManager {
public:
    // Constructor and destructor are defined out of line, so the code that sets up and destroys
    // the members, the shared socket among them, stays with the implementation.
    PacketManager();
    ~PacketManager();

    // The connection.

    void Open(Shared<CommonSocket> netSocket);
    /// Whether a connection was attached, be it still connected or not.
    bool IsOpen() const { return static_cast<bool>(socket); }
    /// Whether the attached connection is up now.
    bool IsConnected() const;
    /// Changes whenever a connection is attached or given up.
    uint32_t ConnectionNumber() const { return connectionNumber; }
    /// Removes the open windows, after the connection was lost.
    void Close();
    /// Called once the log-in is answered on the present connection, and the server knows the player there: sends
    /// what was asked for since the connection opened, in that order. Until then only the log-in goes out.
    void SendHeld();

    /// Without a connection the request is dropped silently.
    void Send(const AnyRecord& request);
    /// Whether a request that waits for a reply was dropped for want of a connection since the last call. Nothing
    /// answers it, so whoever asked waits in vain until the windows go.
    bool TakeUnsent() { return std::exchange(unsent, false); }

    /// The pattern of every request with a reply. `action` is bound even when the request is dropped, and then
    /// answers to the next reply of its kind.
    template <class Request, class Reply>
    void SendRequest(const ReplyListener<Reply>& action, Request request, const DebugAction& actionDebug = {}) {
        // Catches a mismatched pair while compiling. Replies are matched by number alone, so a
        // listener bound under another request's number would wait for a packet that this request
        // does not bring. Both numbers must therefore be compile-time constants of their records.
        static_assert(Request::kReplyId == Reply::kId, "the listener is for the reply to another request");
        // From here on the types are gone: the typed listener becomes the table's general one and
        // the request a shared record, so one function that is no template serves every pairing.
        // The request was taken by value and is moved on, which spares a second copy of its lists
        // and strings.
        SendAwaiting(Reply::kId, action, MakeShared<Request>(std::move(request)), actionDebug);
    }

    /// Whether a request of this kind is out: sent on the present connection, and not answered yet. Replies don't say
    /// which request they answer, so whatever spends or must not happen twice begins with
    ///
    ///     if (Network::Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_ITEM>())
    ///         return;
    template <class Request>
    bool IsAwaiting() const {
        // The connection is asked too, so entries left from one that has just dropped don't count:
        // the answer turns false at once, whether or not the map has been cleared yet. The test
        // goes by reply number, so two request types that share a reply number are awaited
        // together.
        return IsConnected() && repliesDue.contains(Request::kReplyId);
    }

    // The time runs from the first unanswered request of the kind, since repliesDue keeps one time
    // for each number. With two requests of a kind sent at 10 s and 12 s and no answer, the reply
    // has been due for 5 s at 15 s, not for 3.
    struct DueReply {
        int32_t replyId = 0;
        /// Real seconds since its request went out.
        double seconds = 0;
    };
    /// Of the replies due on the present connection, the one that has been due longest. The log-in and the zone's
    /// start and end are left out: whoever sends them keeps a watch of their own.
    std::optional<DueReply> LongestDue() const;

    /// Development builds: is told of each request with a reply as it is sent, its listener already bound, before
    /// any answer can arrive. For the checks that answer in the server's place. An empty one stops it.
    void WatchRequests(Callback<int32_t /*replyId*/> watcher) { requestWatcher = std::move(watcher); }
    /// Development builds: is told of every request handed to `Send`, connected or not, those without a reply too.
    void WatchSends(DebugAction watcher) { sendWatcher = std::move(watcher); }

    // Listeners.

    template <class Record>
    void AddEvent(const ReplyListener<Record>& action) {
        // The number is taken from the record type, so it can't disagree with the type the
        // listener expects. The calls further down that take a plain number leave that agreement
        // to the caller.
        onEvent.Add(Record::kId, action);
    }
    // Uses the table's one-time binding, where AddEvent binds a listener that stays until it is
    // removed. Both go into the same table, under the same number.
    template <class Record>
    void AddEventOnce(const ReplyListener<Record>& action) {
        onEvent.AddOnce(Record::kId, action);
    }
    // Searches the table that AddEvent and AddEventOnce fill, under the number of `Record`, so
    // name the type the listener was bound with. A listener bound through AddImmediatelyEvent sits
    // in the other table and needs RemoveImmediatelyEvent.
    template <class Record>
    void RemoveEvent(const ReplyListener<Record>& action) {
        onEvent.Remove(Record::kId, action);
    }

    // These run on the connection's thread, and get an empty record for a packet that could not be read.
    void AddImmediatelyEvent(int32_t nID, const PacketResponseListener& action);
    // The number isn't checked against a record type, and the listener is the general kind, so it
    // must know for itself which record to expect under `nID` and how to treat an empty one.
    void AddImmediatelyEventOnce(int32_t nID, const PacketResponseListener& action);
    // Give the number the listener was bound under, as the table is arranged by it. The listeners
    // run on another thread, so whatever one of them uses must not be torn down before it is
    // removed here.
    void RemoveImmediatelyEvent(int32_t nID, const PacketResponseListener& action);

    /// Removes the push handlers too, for good.
    void RemoveAllEvent();
    // Serves the main thread's table, where replies and pushes lie side by side. The record
    // arrives as AnyRecord, so the typing of the listeners rests on `nID` being the number of this
    // very record: a wrong pair would offer a listener a record of another type.
    int32_t RunEvent(int32_t nID, const AnyRecord& record);
    // RunEvent's counterpart for the connection's thread. It returns nothing, so unlike the result
    // of an ordinary listener, that of an immediate one does not reach the caller and can't lead
    // to an error text there.
    void RunImmediatelyEvent(int32_t nID, const AnyRecord& record);

    // Receiving.

    /// On the connection's thread: the record of a payload, or an empty one for a payload that is to be dropped.
    AnyRecord Parse(std::string_view buffer, int32_t& id);
    /// Runs the listeners, and shows the text of a failing result. Gives `id`.
    int32_t Parse(int32_t id, const AnyRecord& record);

    // Helpers.

    /// Sends request number `i`, and arranges for `done` to be called once its reply has been handled.
    using RepeatedSend = Callback<int32_t /*i*/, Callback<bool> /*done*/>;
    /// Sends `count` requests one at a time, at least funcDelay() seconds apart (1 without it). The series stops at a
    /// failure, a lost connection or an answer that is 3 s overdue; `actionDone` runs in any case.
    static Task Repeater(int32_t count, RepeatedSend actionSend, Delegate<float()> funcDelay = {},
                         Callback<> actionDone = {});

    // Works on raw bytes: the view carries its own length, so the input needs no closing zero. The
    // result type is signed, which matters to whoever would use the hash as an index.
    static int32_t ByteHash(std::string_view bytes);
    // The same for every number, so sorting by it puts no packet before another.
    static int32_t GetPriority(int32_t /*nID*/) { return 10; }
    // True for every number, so a caller that asks this first leaves no packet out.
    static bool IsLogging(int32_t /*id*/) { return true; }

    // From here on, one operation for each request, defined in `requests/`. None checks its arguments or changes the
    // client state: that is for the listener.

    // The session.

    /// `nGameState` is 0 for the first log-in of the run, and 1 after a reconnection.
    void Send_Login(const ReplyListener<Packet::_PACKET_RESPONSE_LOGIN>& action, int32_t nGameState);
    // Just the request. Without a connection it is dropped and nothing answers it, whereas
    // GameLogout also calls back when the player is not logged in. Use that one when something has
    // to follow in either case.
    void Send_Logout(const ReplyListener<Packet::_PACKET_RESPONSE_LOGOUT>& action);
    /// Calls `logoutDone` once the server has answered, or at once when not logged in.
    void GameLogout(Callback<> logoutDone);
    // Guild and shop number are both int32_t and stand side by side, so a swap compiles. The guild
    // comes first.
    void Send_GuildBuffApply(const ReplyListener<Packet::_PACKET_RESPONSE_GUILD_BUFF_APPLY>& action, int32_t nGuildID,
                             int32_t nShopID, const DebugAction& actionDebug = {});

    // The player and the account.

    void Send_PcInfo(const ReplyListener<Packet::_PACKET_RESPONSE_PC_INFO>& action);
    // One mail, by its number. Send_RecvMails has a reply record of its own, so a listener for the
    // one is not accepted by the other.
    void Send_RecvMail(const ReplyListener<Packet::_PACKET_RESPONSE_RECV_MAIL>& action, int32_t dwID);
    /// Collects all mail.
    void Send_RecvMails(const ReplyListener<Packet::_PACKET_RESPONSE_RECV_MAILS>& action);
    // The text goes out as given, so an empty or padded entry reaches the server unless the caller
    // stops it.
    void Send_Coupon(const ReplyListener<Packet::_PACKET_RESPONSE_COUPON>& action, const std::string& szCoupon);
    // The number means a profile here and a player in Send_Profile. Both are int32_t, so the
    // compiler doesn't notice when one is passed for the other.
    void Send_Change_Profile(const ReplyListener<Packet::_PACKET_RESPONSE_CHANGE_PROFILE>& action, int32_t nProfileID);
    void Send_Profile(const ReplyListener<Packet::_PACKET_RESPONSE_PROFILE>& action, int32_t dwPlayerID);
    /// Sends no name.
    void Send_ChangeNickname(const ReplyListener<Packet::_PACKET_RESPONSE_CHANGE_NICKNAME>& action,
                             const DebugAction& actionDebug = {});
    // Brings the same reply as Send_ChangeNickname. A reply doesn't say which request it answers,
    // so with both under way a listener can't tell which of them was accepted. Keep to one at a
    // time.
    void Send_ChangeNicknameWithString(const ReplyListener<Packet::_PACKET_RESPONSE_CHANGE_NICKNAME>& action,
                                       const std::string& changedNick, const DebugAction& actionDebug = {});
    void Send_PlayerRanking(const ReplyListener<Packet::_PACKET_RESPONSE_PLAYER_RANKING>& action, int32_t dwPlayerID);
    void Send_ReqGetLastString(const ReplyListener<Packet::_PACKET_RESPONSE_GET_LAST_STRING>& action);
    // The overloads differ in their argument order. With the listener first, the caller gets the
    // reply itself and has to apply what it changes; with the text first, the static one installs
    // the player record and passes on just the code and the command.
    void Send_Command(const ReplyListener<Packet::_PACKET_RESPONSE_COMMAND>& action, const std::string& szCommand);
    /// Runs a developer's command on the server and installs the player record that results. `action` gets the return
    /// code and the command.
    static void Send_Command(const std::string& szCommand, const Callback<int32_t, std::string>& action);
    /// For the exchange that the wallet has under way.
    void Send_reqBuyToken(const ReplyListener<Packet::_PACKET_RESPONSE_BUY_TOKKEN>& action);
    // Three lists of one type follow each other, so the order Equip, DEquip, Extra is the caller's
    // to keep: a swap compiles and sends the strings in each other's place.
    void Send_reqNFTCreate(const ReplyListener<Packet::_PACKET_RESPONSE_CREATE_NFT>& action, int32_t nSlotID,
                           int32_t nType, const SharedList<std::string>& Equip, const SharedList<std::string>& DEquip,
                           const SharedList<std::string>& Extra, const DebugAction& actionDebug = {});

    // Zones and contests.

    void Send_ChangeReapeat(const ReplyListener<Packet::_PACKET_RESPONSE_CHANGE_REAPEAT>& action, int32_t repeat);
    // LongestDue() passes over this reply, so a start that stays unanswered doesn't show there and
    // the caller has to time it. `realTime` is a float: above 16777216 it can no longer hold every
    // whole number, so keep long running sums in a double and convert at the call.
    void Send_ZoneStart(const ReplyListener<Packet::_PACKET_RESPONSE_ZONE_START>& action, int32_t dwID, float realTime);
    /// Also reports the client state's kill counter, which only the rush dungeon keeps up to date.
    void Send_ZoneEnd(const ReplyListener<Packet::_PACKET_RESPONSE_ZONE_END>& action, int32_t dwID, int32_t nDie,
                      float fPlayTime, uint32_t frame, float realTime, float realPlayTime);
    // The reply is the record for the end of a skipped zone, so look for SKIP_ZONE_CLEAR_END, not
    // for a sweep, when you bind or await it elsewhere. Zone comes before count, and both are
    // int32_t.
    void Send_DungeonSweep(const ReplyListener<Packet::_PACKET_RESPONSE_SKIP_ZONE_CLEAR_END>& action, int32_t nZoneID,
                           int32_t nCount);
    void Send_PvpMatch(const ReplyListener<Packet::_PACKET_RESPONSE_PVP_MATCH>& action, int32_t count);
    void Send_PvpReward(const ReplyListener<Packet::_PACKET_RESPONSE_PVP_REWARD>& action, uint32_t league);
    // The reply answers the registration alone. The start of the zone, the start of the attack and
    // the end come later as pushes, to the raid handlers in the private part. `count` and `team`
    // are both int32_t, so mind their order.
    void Send_RaidRegistMatch(const ReplyListener<Packet::_PACKET_RESPONSE_RAID_REGIST_MATCH>& action, uint32_t zoneid,
                              int32_t count, int32_t team);
    // The zone is enough to withdraw; count and team are not repeated. The reply differs from that
    // of the registration, so awaiting one says nothing about the other.
    void Send_RaidUnregistMatch(const ReplyListener<Packet::_PACKET_RESPONSE_RAID_UNREGIST_MATCH>& action,
                                uint32_t zoneid);
    /// Nobody awaits the reply.
    void Send_RaidAttack(int64_t damage);
    // As with the raid, the reply covers the registration and the party's progress arrives as
    // pushes, through the Recv_DungeonMasterParty handlers. A window that shows the party must not
    // expect that progress in `action`.
    void
    Send_DungeonMasterRegistMatch(const ReplyListener<Packet::_PACKET_RESPONSE_DUNGEON_MASTER_REGIST_MATCH>& action,
                                  uint32_t nZoneID, const DebugAction& actionDebug = {});

    // Chat.

    /// The line comes back as a push.
    void Send_Chat(int32_t nChatType, const std::string& strChatContents);
    // Blocking sends the nickname along with the number, while Send_UnregistBlockChat needs the
    // number alone. The caller must therefore still have the name at hand when it blocks.
    void Send_RegistBlockChat(const ReplyListener<Packet::_PACKET_RESPONSE_REGIST_BLOCKCHAT>& action, int32_t nBlockID,
                              const std::string& nickname);
    void Send_UnregistBlockChat(const ReplyListener<Packet::_PACKET_RESPONSE_UNREGIST_BLOCKCHAT>& action,
                                int32_t nBlockID);
    void Send_ReportChat(const ReplyListener<Packet::_PACKET_RESPONSE_REPORT_CHAT>& action, int32_t nBlockID);
    void Send_ChatBlockId_list(const ReplyListener<Packet::_PACKET_RESPONSE_CHATBLOCKID_LIST>& action);
    void Send_ChangeChatLanguage(const ReplyListener<Packet::_PACKET_RESPONSE_CHANGE_CHAT_LANGUAGE>& action,
                                 int32_t nLanguage);
    // Two records carry earlier chat: the reply, which goes to `action`, and a push of its own
    // type, which goes to Recv_PREVIOUS_CHAT. A change to how such lines are shown has to look at
    // both.
    void Send_PreviousChat(const ReplyListener<Packet::_PACKET_RESPONSE_PREVIOUS_CHAT>& action);

    // Quests, titles, daily rewards and events.

    void Send_QuestRegist(const ReplyListener<Packet::_PACKET_RESPONSE_QUEST_REGIST>& action, int32_t nQuestID);
    // The quest number is unsigned here but signed in Send_QuestRegist. A signed -1 for "no quest"
    // would turn into 4294967295 on the way in, so sort such a value out before the call.
    // `nRewardAll` is a plain number, not a bool.
    void Send_QuestReward(const ReplyListener<Packet::_PACKET_RESPONSE_QUEST_REWARD>& action, uint32_t nQuestID,
                          int32_t nRewardAll);
    // Three plain numbers and a listener, where SendQuestTrigger demands an eQUESTTRIGGER and
    // takes no listener. Here the compiler doesn't check that the first number is a valid type,
    // nor that value and count stand in the right order.
    void Send_Request_Quest(const ReplyListener<Packet::_PACKET_RESPONSE_QUEST>& action, int32_t nQuestType,
                            int32_t nQuestValue, int32_t nQuestCount);
    /// Reports progress that only the client can see.
    void SendQuestTrigger(Enum::eQUESTTRIGGER trigger, int32_t value, int32_t count);
    // Takes several quests in one request and so brings one reply. Sent singly, they would bring
    // several replies of one kind, which can't be matched to their quests. Send_ArcanaQuestReward,
    // by contrast, takes a single number.
    void Send_GuideQuestReward(const ReplyListener<Packet::_PACKET_RESPONSE_GUIDE_QUEST_REWARD>& action,
                               const SharedList<uint32_t>& nQuestID, const DebugAction& actionDebug = {});
    // This and the two reward calls below choose the missions by a plain type number. Their
    // arguments are alike, so the record type of the listener is what catches a call to the wrong
    // one.
    void Send_SpecialMissionList(const ReplyListener<Packet::_PACKET_RESPONSE_SPECIAL_MISSION_LIST>& action,
                                 int32_t nType, const DebugAction& actionDebug = {});
    void Send_SpecialMissionAllReward(const ReplyListener<Packet::_PACKET_RESPONSE_SPECIAL_MISSION_ALL_REWARD>& action,
                                      int32_t nType, const DebugAction& actionDebug = {});
    void Send_SpecialMissionBarReward(const ReplyListener<Packet::_PACKET_RESPONSE_SPECIAL_MISSION_BAR_REWARD>& action,
                                      int32_t type, const DebugAction& actionDebug = {});
    void Send_ArcanaQuestReward(const ReplyListener<Packet::_PACKET_RESPONSE_ARCANA_QUEST_REWARD>& action,
                                int32_t nQuestID, const DebugAction& actionDebug = {});
    void Send_TitleActive(const ReplyListener<Packet::_PACKET_RESPONSE_TITLE_ACTIVE>& action, uint32_t titleID);
    // The reward is asked for by title and level, while Send_TitleLevelup names the title alone.
    // The level is signed and the title unsigned, and they convert into each other silently.
    void Send_TitleReward(const ReplyListener<Packet::_PACKET_RESPONSE_TITLE_REWARD>& action, uint32_t titleID,
                          int32_t level);
    void Send_TitleEquip(const ReplyListener<Packet::_PACKET_RESPONSE_TITLE_EQUIP>& action, uint32_t titleID,
                         int32_t slot);
    void Send_TitleLevelup(const ReplyListener<Packet::_PACKET_RESPONSE_TITLE_LEVELUP>& action, uint32_t titleID);
    void Send_AttendReward(const ReplyListener<Packet::_PACKET_RESPONSE_ATTEND_REWARD>& action, int32_t dwID);
    void Send_DailystageReward(const ReplyListener<Packet::_PACKET_RESPONSE_DAILY_STAGE_REWARD>& action);
    // Its reply is the one for the daily rush dungeon, which the method's name doesn't say.
    // Send_DailystageReward, just above, has the daily stage's.
    void Send_DailyReward(const ReplyListener<Packet::_PACKET_RESPONSE_DAILY_RUSH_DUNGEON_REWARD>& action);
    // The event comes first, then the index within it. Both are int32_t, as in the two dice calls
    // below, so a swap compiles.
    void Send_ReqEventGacha(const ReplyListener<Packet::_PACKET_RESPONSE_EVENT_GACHA>& action, int32_t nEventID,
                            int32_t nGachaIndex);
    void Send_ReqEventInfo(const ReplyListener<Packet::_PACKET_RESPONSE_EVENT_INFO>& action);
    void Send_ReqDiceReward(const ReplyListener<Packet::_PACKET_RESPONSE_EVENT_DICE_REWARD>& action, int32_t nEventID,
                            int32_t nRewardIndex);
    // Has the very arguments of Send_ReqDiceReward. The record type of the listener sets the two
    // apart, and with it the compiler can reject a mix-up.
    void Send_ReqDiceConditionReward(const ReplyListener<Packet::_PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD>& action,
                                     int32_t nEventID, int32_t nRewardIndex);

    // Skills and growth.

    void Send_SkillEquip(const ReplyListener<Packet::_PACKET_RESPONSE_SKILL_EQUIP>& action, int32_t deck,
                         const SharedList<uint32_t>& skills);
    // Preset first, then type, while Send_AccPresetChange takes the type first. All of them are
    // int32_t, so a call copied from one to the other compiles with the two values exchanged.
    void Send_SkillPresetChange(const ReplyListener<Packet::_PACKET_RESPONSE_SKILLPRESET_CHANGE>& action,
                                int32_t preset, int32_t type);
    // One request covers the whole `count`. Five single requests would bring five replies of one
    // kind, and a listener could not tell which of them failed.
    void Send_SkillEnchant(const ReplyListener<Packet::_PACKET_RESPONSE_SKILL_ENCHANT>& action, uint32_t skillID,
                           int32_t count);
    // From here to Send_SkillExceedLimitEnchant the calls take a skill number and nothing else.
    // The arguments give no hint of a wrong choice; the record type of the listener does.
    void Send_SkillActive(const ReplyListener<Packet::_PACKET_RESPONSE_SKILL_ACTIVE>& action, uint32_t skillID);
    void Send_SkillApply(const ReplyListener<Packet::_PACKET_RESPONSE_SKILL_APPLY>& action, uint32_t skillID);
    void Send_SkillTranscend(const ReplyListener<Packet::_PACKET_RESPONSE_SKILL_TRANSCEND>& action, uint32_t skillID);
    void Send_SkillAwakening(const ReplyListener<Packet::_PACKET_RESPONSE_SKILL_AWAKENING>& action, uint32_t skillID);
    void Send_SkillExceedLimit(const ReplyListener<Packet::_PACKET_RESPONSE_SKILL_EXCEEDLIMIT>& action,
                               uint32_t skillID);
    void Send_SkillExceedLimitEnchant(const ReplyListener<Packet::_PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ENCHANT>& action,
                                      uint32_t skillID);
    void Send_RegistAura(const ReplyListener<Packet::_PACKET_RESPONSE_REGIST_AURA>& action, uint32_t auraID);
    void Send_UnregistAura(const ReplyListener<Packet::_PACKET_RESPONSE_UNREGIST_AURA>& action, uint32_t auraID);
    /// Raises the second level unless `type` is 0. The two levels have a reply record each, and `action` gets either.
    void Send_PlayerLevelup(const PacketResponseListener& action, int32_t type, uint32_t count);
    // Type, order and count are three int32_t in a row. Send_GrowthExpLevelResult takes the first
    // two in the same order and no count.
    void Send_GrowthLevelup(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_LEVELUP>& action, int32_t type,
                            int32_t order, int32_t count);
    // The reply is the one for a level reset, in spite of the method's name, so a listener has to
    // expect lower values than before, not the result of a gain.
    void Send_GrowthExpLevelResult(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_EXP_LEVEL_RESET>& action,
                                   int32_t type, int32_t order);
    void Send_GrowthGetEmblem(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_GET_EMBLEM>& action,
                              uint32_t nEmblemIndex);
    void Send_GrowthGetBless(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_GET_BLESS>& action, uint32_t blessID);
    void Send_GrowthEnchantBless(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_ENCHANT_BLESS>& action,
                                 uint32_t blessID);
    // `automatic`, `grade` and `select` stand in the same order as nAuto, nGrade and nSelect in
    // the option changes for items. The first two are plain numbers next to each other, so a swap
    // goes unnoticed.
    void Send_GrowthBlessOptionChange(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE>& action,
                                      uint32_t blessID, int32_t automatic, int32_t grade,
                                      const SharedList<int32_t>& select);
    void Send_GrowthBlessOptionLock(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK>& action,
                                    uint32_t blessID, const SharedList<int32_t>& slots);
    // The option purchases in this class take slots, group and grade in this same order, so one
    // call can be modelled on another. Group and grade are both int32_t: exchanged, they compile
    // and ask for a different option.
    void Send_GrowthBlessOptionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY>& action,
                                   uint32_t blessID, const SharedList<int32_t>& slots, int32_t group, int32_t grade);
    // Two lists of the same type go out side by side. The compiler doesn't notice when they are
    // exchanged, and their lengths are not compared here.
    void Send_GrowthPatternCombine(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_PATTERN_COMBINE>& action,
                                   const SharedList<int32_t>& ePoint, const SharedList<int32_t>& nCount);
    // The pattern is named by an unsigned number and by an enum value. A plain number doesn't
    // convert to the enum, so these two can't be exchanged by mistake.
    void Send_GrowthPatternLevelUp(const ReplyListener<Packet::_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP>& action,
                                   uint32_t nPatternID, Enum::eGROWTHPATTERN eGrowthPattern);

    // Items, accessories and relics.

    void Send_EnchantItem(const ReplyListener<Packet::_PACKET_RESPONSE_ENCHANT_ITEM>& action, int32_t nItemID,
                          int32_t nCount, const DebugAction& actionDebug = {});
    // The materials are shared records, so the caller builds a _MATERIAL_DATA for each one instead
    // of listing numbers as for the mixes. The same record type serves the mercenaries and the
    // conjurants.
    void Send_GradeupItem(const ReplyListener<Packet::_PACKET_RESPONSE_GRADEUP_ITEM>& action, int32_t nItemID,
                          const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials,
                          const DebugAction& actionDebug = {});
    // The count is 64 bits wide, unlike that of Send_EnchantItem. Keep it so up to the call:
    // 3000000000 pieces put through an int32_t would typically arrive as -1294967296.
    void Send_MixItem(const ReplyListener<Packet::_PACKET_RESPONSE_MIX_ITEM>& action, int32_t nItemID, int64_t nCount,
                      const DebugAction& actionDebug = {});
    // Names an equipment type instead of an item, and gives no count. The caller thus doesn't say
    // which items are used up, and must take that from the answer, not from its own guess.
    void Send_AllMixItem(const ReplyListener<Packet::_PACKET_RESPONSE_ALL_MIX_ITEM>& action, int32_t nEquipType,
                         const DebugAction& actionDebug = {});
    void Send_ExpensionItem(const ReplyListener<Packet::_PACKET_RESPONSE_EXPENSION_ITEM>& action, int32_t nItemID,
                            const DebugAction& actionDebug = {});
    // The count is an int64_t and the reward after it an int32_t. They convert into each other, so
    // an exchanged pair compiles, and a large count would be cut to 32 bits.
    void Send_BoxOpen(const ReplyListener<Packet::_PACKET_RESPONSE_BOX_OPEN>& action, int32_t nItemID, int64_t nCount,
                      int32_t nReward, const DebugAction& actionDebug = {});
    void Send_InventoryInfo(const ReplyListener<Packet::_PACKET_RESPONSE_INVENTORY_INFO>& action);
    // Accessories, figures, trophies and both kinds of card follow this order: the number of the
    // thing, then nAuto, nGrade and nSelect. They have reply records of their own, so changes to
    // an item and to an accessory can be under way together and be told apart. Two changes to
    // items can't.
    void Send_OptionChange(const ReplyListener<Packet::_PACKET_RESPONSE_OPTION_CHANGE>& action, int32_t nItemID,
                           int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                           const DebugAction& actionDebug = {});
    void Send_ItemEquip(const ReplyListener<Packet::_PACKET_RESPONSE_ITEM_EQUIP>& action, int32_t nItemID,
                        int32_t nEquipSlot, const DebugAction& actionDebug = {});
    void Send_Reddot(const ReplyListener<Packet::_PACKET_RESPONSE_REDDOT>& action, int32_t nItemID, int32_t nRedDot);
    // The wanted state is sent, so a repeated call with the same value asks for the same state
    // again instead of the opposite one. Send_ReqSoldierLock has no such argument.
    void Send_ItemLock(const ReplyListener<Packet::_PACKET_RESPONSE_ITEM_LOCK>& action, int32_t nItemID,
                       int32_t nLockState, const DebugAction& actionDebug = {});
    // Concerns options within the item, chosen by `nSlots`. The lock on the item as a whole is
    // Send_ItemLock, with a reply of its own, so awaiting one does not cover the other.
    void Send_ItemOptionLock(const ReplyListener<Packet::_PACKET_RESPONSE_ITEM_OPTION_LOCK>& action, int32_t nItemID,
                             const SharedList<int32_t>& nSlots, const DebugAction& actionDebug = {});
    void Send_OptionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_OPTION_BUY>& action, int32_t nItemID,
                        const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                        const DebugAction& actionDebug = {});
    // The item given comes first and the one wanted second. Both are int32_t, so an exchanged pair
    // compiles and asks for the trade in the other direction.
    void Send_SlateTrade(const ReplyListener<Packet::_PACKET_RESPONSE_SLATE_TRADE>& action, int32_t nItemID,
                         int32_t nTargetItemID, int64_t nCount, const DebugAction& actionDebug = {});
    // Has a mix type, which the mixes of figures, cards and trophies lack. When copying a call
    // between them, note that the number after the list is nMixType here and nGradeSlots there.
    void Send_MixAccItem(const ReplyListener<Packet::_PACKET_RESPONSE_MIX_ACC_ITEM>& action,
                         const SharedList<int32_t>& itemArray, int32_t nMixType, int32_t nGradeSlots,
                         const DebugAction& actionDebug = {});
    // Type and deck are adjacent int32_t values, with the type first. Send_PetEquip has no type,
    // so its first number is the deck.
    void Send_EquipAcc(const ReplyListener<Packet::_PACKET_RESPONSE_EQUIP_ACC>& action, int32_t nType, int32_t AccDeck,
                       const SharedList<int32_t>& nEquipAcc, const DebugAction& actionDebug = {});
    void Send_AccPresetChange(const ReplyListener<Packet::_PACKET_RESPONSE_ACCPRESET_CHANGE>& action, int32_t nType,
                              int32_t nAccPreset, const DebugAction& actionDebug = {});
    void Send_AccOptionChange(const ReplyListener<Packet::_PACKET_RESPONSE_ACC_OPTION_CHANGE>& action, int32_t nItemID,
                              int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                              const DebugAction& actionDebug = {});
    // Same arguments as Send_OptionBuy, but an accessory's number and an accessory's reply. An
    // item's number passed here compiles, so the listener's record type is the one check on the
    // choice of call.
    void Send_AccOptionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_ACC_OPTION_BUY>& action, int32_t nItemID,
                           const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                           const DebugAction& actionDebug = {});
    void Send_AccInfo(const ReplyListener<Packet::_PACKET_RESPONSE_ACC_INFO>& action);
    // Takes _RELIC_MATERIAL records, a type apart from the _MATERIAL_DATA of Send_GradeupItem, so
    // a list made for one is not accepted by the other.
    void Send_RelicConvert(const ReplyListener<Packet::_PACKET_RESPONSE_RELIC_CONVERT>& action, int32_t nItemID,
                           const SharedList<Shared<Struct::_RELIC_MATERIAL>>& materials,
                           const DebugAction& actionDebug = {});
    void Send_RelicLevelUp(const ReplyListener<Packet::_PACKET_RESPONSE_RELIC_LEVELUP>& action, int32_t nRelicID);
    void Send_SealLevelUp(const ReplyListener<Packet::_PACKET_RESPONSE_SEAL_LEVELUP>& action, int32_t nSealID);
    void Send_RelicSell(const ReplyListener<Packet::_PACKET_RESPONSE_RELIC_SELL>& action, int32_t nRelicID);
    // The Relic2 calls take unsigned numbers, where Send_RelicLevelUp and Send_RelicSell take a
    // signed one. The materials are plain numbers here, not the records that Send_RelicConvert
    // wants.
    void Send_Relic2Enchant(const ReplyListener<Packet::_PACKET_RESPONSE_RELIC2_ENCHANT>& action, uint32_t itemID,
                            const SharedList<int32_t>& materials);
    // Claims several missions with one request. Their progress doesn't come with this reply but as
    // a push, to Recv_Relic2MissionUpdate.
    void Send_Relic2MissionReward(const ReplyListener<Packet::_PACKET_RESPONSE_RELIC2_MISSION_REWARD>& action,
                                  const SharedList<uint32_t>& missionID);

    // Pets, mercenaries and conjurants.

    void Send_PetEquip(const ReplyListener<Packet::_PACKET_RESPONSE_EQUIP_PET>& action, int32_t nPetDeck,
                       const SharedList<int32_t>& nPets, const DebugAction& actionDebug = {});
    void Send_PetPreset(const ReplyListener<Packet::_PACKET_RESPONSE_PETPRESET_CHANGE>& action, int32_t nPreset,
                        const DebugAction& actionDebug = {});
    // The item is unsigned and comes first, the slot is signed and comes second. An exchanged pair
    // still compiles, since the two types convert silently.
    void Send_ReqEquipMercenary(const ReplyListener<Packet::_PACKET_RESPONSE_EQUIP_MERCENARY>& action, uint32_t itemID,
                                int32_t slot);
    void Send_ReqEnchantMercenary(const ReplyListener<Packet::_PACKET_RESPONSE_ENCHANT_MERCENARY>& action,
                                  uint32_t itemID, const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials);
    // Names the item alone; there is no slot to choose as for a mercenary.
    void Send_BattleConjurant_Equip(const ReplyListener<Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP>& action,
                                    uint32_t itemID);
    void Send_BattleConjurant_Enchant(const ReplyListener<Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_ENCHANT>& action,
                                      uint32_t itemID, const SharedList<Shared<Struct::_MATERIAL_DATA>>& materials);
    // The option calls for conjurants go by `type`, not by an item number as those for items and
    // accessories do. An item number passed here would compile and be read as a type.
    void Send_BattleConjurant_OptionChange(
        const ReplyListener<Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_CHANGE>& action, int32_t type,
        int32_t automatic, int32_t grade, const SharedList<int32_t>& select);
    void
    Send_BattleConjurant_OptionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY>& action,
                                   int32_t type, const SharedList<int32_t>& slots, int32_t group, int32_t grade,
                                   const DebugAction& actionDebug = {});
    void
    Send_BattleConjurant_OptionLock(const ReplyListener<Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_LOCK>& action,
                                    int32_t type, const SharedList<int32_t>& slots);

    // Summons, the shop and the auction.

    void Send_SummonOpen(const ReplyListener<Packet::_PACKET_RESPONSE_SUMMON_OPEN>& action, int32_t nSummonID,
                         int32_t nCount, int32_t nType, const DebugAction& actionDebug = {});
    // Asks for the reward of a summon's level, apart from the summoning itself. The two replies
    // differ, so Send_SummonOpen's listener doesn't see this one.
    void Send_SummonLevelUpReward(const ReplyListener<Packet::_PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD>& action,
                                  int32_t nSummonID, const DebugAction& actionDebug = {});
    void Send_GetAdBuff(const ReplyListener<Packet::_PACKET_RESPONSE_GET_AD_BUFF>& action, int32_t nBuff,
                        const DebugAction& actionDebug = {});
    // Shop entry, payment choice and count are three int32_t in a row. A purchase must not go out
    // twice on a double tap, so test IsAwaiting for its request before calling.
    void Send_BuyShop(const ReplyListener<Packet::_PACKET_RESPONSE_BUY_SHOP>& action, int32_t nShopID,
                      int32_t nPaymentSelect, int32_t nCount, const DebugAction& actionDebug = {});
    void Send_ShopADAllReward(const ReplyListener<Packet::_PACKET_RESPONSE_SHOP_AD_ALL_REWARD>& action,
                              const DebugAction& actionDebug = {});
    void Send_PassReward(const ReplyListener<Packet::_PACKET_RESPONSE_PASS_REWARD>& action, int32_t nShopID,
                         int32_t nPassID, int32_t nPremium, const DebugAction& actionDebug = {});
    // The shop number is enough for the whole pass. Send_PassReward asks for a single step and
    // therefore also needs the step's number and nPremium.
    void Send_PassRewardAll(const ReplyListener<Packet::_PACKET_RESPONSE_PASS_REWARD_ALL>& action, int32_t nShopID,
                            const DebugAction& actionDebug = {});
    // The amount is 64 bits wide, but an expression of plain ints is computed in 32 bits before it
    // gets here: 50000 * 50000 is 2500000000, more than the 2147483647 an int32_t holds. Widen one
    // factor first.
    void Send_ExchangeDiaToRedDia(const ReplyListener<Packet::_PACKET_RESPONSE_EXCHANGE_DIA_TO_REDDIA>& action,
                                  int64_t nCount, const DebugAction& actionDebug = {});
    // The price is an int32_t, so 2147483647 is the most that can be asked. Limit a wider amount
    // before the call, since narrowing it would change the price silently.
    void Send_AuctionSell(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_SELL>& action, int32_t nSlot,
                          int32_t nPrice, const DebugAction& actionDebug = {});
    // From here on an auction is named by its own number, where the sale named the slot. The two
    // are both int32_t, so don't pass a slot to the buying, cancelling or reward calls.
    void Send_AuctionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_BUY>& action, int32_t nAuctionID,
                         const DebugAction& actionDebug = {});
    void Send_AuctionSellCancle(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_SELL_CANCLE>& action,
                                int32_t nAuctionID, const DebugAction& actionDebug = {});
    void Send_AuctionSellReward(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_SELL_REWARD>& action,
                                int32_t nAuctionID, const DebugAction& actionDebug = {});

    // Figures.

    void Send_FigureReddot(const ReplyListener<Packet::_PACKET_RESPONSE_FIGURE_REDDOT>& action, int32_t nSlotID,
                           int32_t nRedDot);
    // Takes no slot, unlike Send_FigureReddot, so the value isn't tied to one figure. Gold cards,
    // trophies and guardian cards have the same pair of calls.
    void Send_FigureReddotSet(const ReplyListener<Packet::_PACKET_RESPONSE_FIGURE_REDDOT_SET>& action, int32_t nRedDot);
    void Send_FigureOptionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_FIGURE_OPTION_BUY>& action, int32_t nSlotID,
                              const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                              const DebugAction& actionDebug = {});
    // The slots go out together and bring one reply for the whole sale, so the listener has no
    // replies to count. `nSlots` names the figures here, whereas in the option calls it names
    // places within one figure.
    void Send_FigureSell(const ReplyListener<Packet::_PACKET_RESPONSE_FIGURE_SELL>& action, int32_t nType,
                         const SharedList<int32_t>& nSlots, const DebugAction& actionDebug = {});
    // Two different slot numbers go in, nSlotID first and nEquipSlot last, with the type between
    // them. All three are int32_t, so only their order tells them apart.
    void Send_FigureEquip(const ReplyListener<Packet::_PACKET_RESPONSE_FIGURE_EQUIP>& action, int32_t nSlotID,
                          int32_t nType, int32_t nEquipSlot, const DebugAction& actionDebug = {});
    void Send_EnchantFigure(const ReplyListener<Packet::_PACKET_RESPONSE_ENCHANT_FIGURE>& action, int32_t nSlotID,
                            const SharedList<int32_t>& SlotArray, const DebugAction& actionDebug = {});
    /// For figures.
    void Send_SuccessionItem(const ReplyListener<Packet::_PACKET_RESPONSE_SUCCESSION_ITEM>& action, int32_t nFromSlotID,
                             int32_t nTargetSlotID, const DebugAction& actionDebug = {});
    void Send_MixFigure(const ReplyListener<Packet::_PACKET_RESPONSE_MIX_FIGURE>& action,
                        const SharedList<int32_t>& figureArray, int32_t nGradeSlots,
                        const DebugAction& actionDebug = {});
    void Send_FigureOptionChange(const ReplyListener<Packet::_PACKET_RESPONSE_FIGURE_OPTION_CHANGE>& action,
                                 int32_t nSlotID, int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                                 const DebugAction& actionDebug = {});
    // Acts on options of the one figure at nSlotID. For the figure as a whole use Send_FigureLock,
    // which takes a state instead of a list.
    void Send_FigureOptionLock(const ReplyListener<Packet::_PACKET_RESPONSE_FIGURE_OPTION_LOCK>& action,
                               int32_t nSlotID, const SharedList<int32_t>& nSlots, const DebugAction& actionDebug = {});
    void Send_FigureLock(const ReplyListener<Packet::_PACKET_RESPONSE_FIGURE_LOCK>& action, int32_t nSlotID,
                         int32_t nLockState, const DebugAction& actionDebug = {});

    // Gold cards.

    void Send_GoldcardEquip(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_EQUIP>& action, int32_t nSlotID,
                            int32_t nType, int32_t nEquipSlot, const DebugAction& actionDebug = {});
    // The gold card calls for enchanting, succession, mixing, options and locks take the same
    // arguments as those for figures. The reply records differ, so a listener written for one
    // family isn't accepted by the other, and a guard on one leaves the other free.
    void Send_EnchantGoldcard(const ReplyListener<Packet::_PACKET_RESPONSE_ENCHANT_GOLDCARD>& action, int32_t nSlotID,
                              const SharedList<int32_t>& SlotArray, const DebugAction& actionDebug = {});
    // Source first, target second, as in the successions of figures and trophies. Both are
    // int32_t: exchanged, they compile and ask for the transfer in the wrong direction.
    void Send_SuccessionGoldcard(const ReplyListener<Packet::_PACKET_RESPONSE_SUCCESSION_GOLDCARD>& action,
                                 int32_t nFromSlotID, int32_t nTargetSlotID, const DebugAction& actionDebug = {});
    void Send_MixGoldcard(const ReplyListener<Packet::_PACKET_RESPONSE_MIX_GOLDCARD>& action,
                          const SharedList<int32_t>& goldCardArray, int32_t nGradeSlots,
                          const DebugAction& actionDebug = {});
    void Send_GoldcardOptionChange(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_OPTION_CHANGE>& action,
                                   int32_t nSlotID, int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                                   const DebugAction& actionDebug = {});
    void Send_GoldcardOptionLock(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_OPTION_LOCK>& action,
                                 int32_t nSlotID, const SharedList<int32_t>& nSlots,
                                 const DebugAction& actionDebug = {});
    void Send_GoldcardLock(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_LOCK>& action, int32_t nSlotID,
                           int32_t nLockState, const DebugAction& actionDebug = {});
    void Send_GoldcardReddot(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_REDDOT>& action, int32_t nSlotID,
                             int32_t nRedDot);
    void Send_GoldcardReddotSet(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_REDDOT_SET>& action,
                                int32_t nRedDot);
    void Send_GoldcardOptionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_OPTION_BUY>& action,
                                int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                const DebugAction& actionDebug = {});
    void Send_QuestUpdateGoldcard(const ReplyListener<Packet::_PACKET_RESPONSE_QUEST_UPDATE_GOLDCARD>& action);
    void Send_AuctionGoldcardSell(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL>& action,
                                  const DebugAction& actionDebug = {});
    void Send_AuctionGoldcardBuy(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_GOLDCARD_BUY>& action,
                                 const DebugAction& actionDebug = {});
    void
    Send_AuctionGoldcardSellCancle(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_CANCLE>& action,
                                   const DebugAction& actionDebug = {});
    void
    Send_AuctionGoldcardSellReward(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_REWARD>& action,
                                   const DebugAction& actionDebug = {});
    void Send_GoldcardCollectionInfo(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_COLLECTION_INFO>& action,
                                     const DebugAction& actionDebug = {});
    // Needs materials besides the collection's number. The two favorite calls below take the
    // number alone, so they can be called without a choice of cards.
    void Send_GoldcardAddCollection(const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_ADD_COLLECTION>& action,
                                    int32_t nCollectionID, const SharedList<int32_t>& Materials,
                                    const DebugAction& actionDebug = {});
    void Send_GoldcardFavoriteAddCollection(
        const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_FAVORITE_ADD_COLLECTION>& action, int32_t nCollectionID,
        const DebugAction& actionDebug = {});
    // Adding and deleting a favorite are two requests with a reply each, not one with a state as
    // in Send_GoldcardLock. After a quick change of mind both may be under way, and awaiting one
    // says nothing about the other.
    void Send_GoldcardFavoriteDeleteCollection(
        const ReplyListener<Packet::_PACKET_RESPONSE_GOLDCARD_FAVORITE_DELETE_COLLECTION>& action,
        int32_t nCollectionID, const DebugAction& actionDebug = {});

    // Trophies.

    void Send_TrophyEquip(const ReplyListener<Packet::_PACKET_RESPONSE_TROPHY_EQUIP>& action, int32_t nSlotID,
                          int32_t nEquipSlot, const DebugAction& actionDebug = {});
    // Takes a count where figures, gold cards and guardian cards take a list of slots. Code that
    // enchants for several families has to treat trophies apart.
    void Send_EnchantTrophy(const ReplyListener<Packet::_PACKET_RESPONSE_ENCHANT_TROPHY>& action, int32_t nSlotID,
                            int32_t nCount, const DebugAction& actionDebug = {});
    void Send_SuccessionTrophy(const ReplyListener<Packet::_PACKET_RESPONSE_SUCCESSION_TROPHY>& action,
                               int32_t nFromSlotID, int32_t nTargetSlotID, const DebugAction& actionDebug = {});
    // A parameter name in a declaration binds nothing, so go by the reply: the list is for the
    // mixing of trophies, although it is called goldCardArray.
    void Send_MixTrophy(const ReplyListener<Packet::_PACKET_RESPONSE_MIX_TROPHY>& action,
                        const SharedList<int32_t>& goldCardArray, int32_t nGradeSlots,
                        const DebugAction& actionDebug = {});
    void Send_TrophyOptionChange(const ReplyListener<Packet::_PACKET_RESPONSE_TROPHY_OPTION_CHANGE>& action,
                                 int32_t nSlotID, int32_t nAuto, int32_t nGrade, const SharedList<int32_t>& nSelect,
                                 const DebugAction& actionDebug = {});
    void Send_TrophyOptionLock(const ReplyListener<Packet::_PACKET_RESPONSE_TROPHY_OPTION_LOCK>& action,
                               int32_t nSlotID, const SharedList<int32_t>& nSlots, const DebugAction& actionDebug = {});
    // The wanted state is given, as for items. Several options within the trophy are the business
    // of Send_TrophyOptionLock.
    void Send_TrophyLock(const ReplyListener<Packet::_PACKET_RESPONSE_TROPHY_LOCK>& action, int32_t nSlotID,
                         int32_t nLockState, const DebugAction& actionDebug = {});
    void Send_TrophyReddot(const ReplyListener<Packet::_PACKET_RESPONSE_TROPHY_REDDOT>& action, int32_t nSlotID,
                           int32_t nRedDot);
    void Send_TrophyReddotSet(const ReplyListener<Packet::_PACKET_RESPONSE_TROPHY_REDDOT_SET>& action, int32_t nRedDot);
    void Send_TrophyOptionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_TROPHY_OPTION_BUY>& action, int32_t nSlotID,
                              const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                              const DebugAction& actionDebug = {});
    void Send_AuctionTrophySell(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_TROPHY_SELL>& action,
                                const DebugAction& actionDebug = {});
    void Send_AuctionTrophyBuy(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_TROPHY_BUY>& action,
                               const DebugAction& actionDebug = {});
    void Send_AuctionTrophySellCancle(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_TROPHY_SELL_CANCLE>& action,
                                      const DebugAction& actionDebug = {});
    void Send_AuctionTrophySellReward(const ReplyListener<Packet::_PACKET_RESPONSE_AUCTION_TROPHY_SELL_REWARD>& action,
                                      const DebugAction& actionDebug = {});

    // Guardian cards.

    void Send_GuardiancardEquip(const ReplyListener<Packet::_PACKET_RESPONSE_GUARDIANCARD_EQUIP>& action,
                                int32_t nSlotID, int32_t nType, int32_t nEquipSlot,
                                const DebugAction& actionDebug = {});
    // Enchanting goes by a list of slots, as for figures and gold cards. Unlike those two and the
    // trophies, guardian cards have no succession call here.
    void Send_EnchantGuardiancard(const ReplyListener<Packet::_PACKET_RESPONSE_ENCHANT_GUARDIANCARD>& action,
                                  int32_t nSlotID, const SharedList<int32_t>& SlotArray,
                                  const DebugAction& actionDebug = {});
    void Send_MixGuardiancard(const ReplyListener<Packet::_PACKET_RESPONSE_MIX_GUARDIANCARD>& action,
                              const SharedList<int32_t>& guardianCardArray, int32_t nGradeSlots,
                              const DebugAction& actionDebug = {});
    void Send_GuardiancardOptionChange(const ReplyListener<Packet::_PACKET_RESPONSE_GUARDIANCARD_OPTION_CHANGE>& action,
                                       int32_t nSlotID, int32_t nAuto, int32_t nGrade,
                                       const SharedList<int32_t>& nSelect, const DebugAction& actionDebug = {});
    // `nSlots` names places within the one card at nSlotID, not several cards. To lock the card
    // itself use Send_GuardiancardLock.
    void Send_GuardiancardOptionLock(const ReplyListener<Packet::_PACKET_RESPONSE_GUARDIANCARD_OPTION_LOCK>& action,
                                     int32_t nSlotID, const SharedList<int32_t>& nSlots,
                                     const DebugAction& actionDebug = {});
    void Send_GuardiancardLock(const ReplyListener<Packet::_PACKET_RESPONSE_GUARDIANCARD_LOCK>& action, int32_t nSlotID,
                               int32_t nLockState, const DebugAction& actionDebug = {});
    void Send_GuardiancardReddot(const ReplyListener<Packet::_PACKET_RESPONSE_GUARDIANCARD_REDDOT>& action,
                                 int32_t nSlotID, int32_t nRedDot);
    // The form without a slot, as for figures. When a red dot is to go from a single card, use
    // Send_GuardiancardReddot, which names it.
    void Send_GuardiancardReddotSet(const ReplyListener<Packet::_PACKET_RESPONSE_GUARDIANCARD_REDDOT_SET>& action,
                                    int32_t nRedDot);
    void Send_GuardiancardOptionBuy(const ReplyListener<Packet::_PACKET_RESPONSE_GUARDIANCARD_OPTION_BUY>& action,
                                    int32_t nSlotID, const SharedList<int32_t>& nSlots, int32_t nGroup, int32_t nGrade,
                                    const DebugAction& actionDebug = {});

    // Guilds.

    void Send_GuildList(const ReplyListener<Packet::_PACKET_RESPONSE_GUILD_LIST>& action, int32_t nJoinType);
    void Send_GetGuildDia(const ReplyListener<Packet::_PACKET_RESPONSE_GET_GUILD_DIA>& action,
                          const DebugAction& actionDebug = {});
    // Three strings follow each other, in the order nickname, guild name, introduction, and then
    // four plain numbers. A swap within either group compiles, so compare a new call with this
    // line argument by argument.
    void Send_RegistGuild(const ReplyListener<Packet::_PACKET_RESPONSE_REGIST_GUILD>& action, int32_t nPlayerID,
                          const std::string& szNickName, const std::string& szGuildName,
                          const std::string& szGuildIntro, int32_t nJoinType, int32_t nJoinLevel, int32_t nFlag,
                          int32_t nEmblem, const DebugAction& actionDebug = {});
    // Here the introduction comes last, after the four numbers, while Send_RegistGuild has it
    // before them. No name is passed, so this request can't rename the guild.
    void Send_ChangeGuildInfo(const ReplyListener<Packet::_PACKET_RESPONSE_CHANGE_GUILD_INFO>& action,
                              int32_t nJoinType, int32_t nJoinLevel, int32_t nFlag, int32_t nEmblem,
                              const std::string& szGuildIntro, const DebugAction& actionDebug = {});
    void Send_KickoutGuildMember(const ReplyListener<Packet::_PACKET_RESPONSE_KICKOUT_GUILD_MEMBER>& action,
                                 int32_t nKickOutPlayerID, const DebugAction& actionDebug = {});
    // The grade is a plain int32_t in spite of its prefix, so the compiler doesn't hold the caller
    // to the values of an enum. The player comes first, and exchanging the two compiles.
    void Send_ChangeGuildMemberGrade(const ReplyListener<Packet::_PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE>& action,
                                     int32_t nChangePlayerID, int32_t eMemberGrade,
                                     const DebugAction& actionDebug = {});
    void Send_ApplyGuild(const ReplyListener<Packet::_PACKET_RESPONSE_APPLY_GUILD>& action, int32_t nGuildID,
                         const DebugAction& actionDebug = {});
    void Send_LeaveGuild(const ReplyListener<Packet::_PACKET_RESPONSE_LEAVE_GUILD>& action, int32_t nGuildID,
                         const DebugAction& actionDebug = {});
    // The reply is not the only guild record that arrives: a push of another type goes to
    // Recv_GuildInfo. A listener bound here doesn't see that push.
    void Send_GuildInfo(const ReplyListener<Packet::_PACKET_RESPONSE_GUILD_INFO>& action, int32_t nGuildID,
                        const DebugAction& actionDebug = {});
    // The decision travels in `nAllow`, so accepting and turning down an applicant are the same
    // call with the same reply. A listener that treats the two differently has to remember which
    // was sent.
    void Send_AllowGuildMember(const ReplyListener<Packet::_PACKET_RESPONSE_ALLOW_GUILD_MEMBER>& action,
                               int32_t nGuildID, int32_t nAllowPlayerID, int32_t nAllow,
                               const DebugAction& actionDebug = {});
    // Undoes Send_ApplyGuild and takes the same guild number. The replies differ, so wait for the
    // one before sending the other if their order matters to the window.
    void Send_ApplyGuildCancle(const ReplyListener<Packet::_PACKET_RESPONSE_APPLY_GUILD_CANCLE>& action,
                               int32_t nGuildID, const DebugAction& actionDebug = {});
    // Goes by the name, not by a number as Send_GuildInfo does. The text isn't checked here, so an
    // empty search has to be stopped by the caller.
    void Send_SearchGuild(const ReplyListener<Packet::_PACKET_RESPONSE_SEARCH_GUILD>& action,
                          const std::string& szGuildName, const DebugAction& actionDebug = {});
    void Send_GuildAttend(const ReplyListener<Packet::_PACKET_RESPONSE_GUILD_ATTEND>& action,
                          const DebugAction& actionDebug = {});
    void Send_GuildWeekReward(const ReplyListener<Packet::_PACKET_RESPONSE_GUILD_WEEK_REWARD>& action,
                              const DebugAction& actionDebug = {});
    void Send_DailyGuildDungeonReward(const ReplyListener<Packet::_PACKET_RESPONSE_DAILY_GUILD_DUNGEON_REWARD>& action,
                                      const DebugAction& actionDebug = {});
    /// The damage is a mantissa and its unit, as in a BigNumber.
    void Send_GuildBossDamage(const ReplyListener<Packet::_PACKET_RESPONSE_GUILD_BOSS_DAMAGE>& action, double dbDamage,
                              int32_t nDamageUnit, const DebugAction& actionDebug = {});
    // Claims rewards, while Send_GuildBossDamage reports the damage; each has its own reply.
    // nIndex and nAllReward are adjacent plain numbers, so mind their order.
    void Send_GuildBossDamageReward(const ReplyListener<Packet::_PACKET_RESPONSE_GUILD_BOSS_DAMAGE_REWARD>& action,
                                    int32_t nIndex, int32_t nAllReward, const DebugAction& actionDebug = {});
    void Send_WeekGuildRankingPointReward(
        const ReplyListener<Packet::_PACKET_RESPONSE_WEEK_GUILD_RANKING_POINT_REWARD>& action,
        const DebugAction& actionDebug = {});
    void Send_GuildTotalPointRanking(const ReplyListener<Packet::_PACKET_RESPONSE_GUILD_TOTAL_POINT_RANKING>& action);

    // The mine, the workshops and the barracks.

    void Send_LoadArcana(const ReplyListener<Packet::_PACKET_RESPONSE_LOAD_ARCANA>& action,
                         const DebugAction& actionDebug = {});
    // Takes the enum itself, so a plain number from a table needs a cast, and the cast is not
    // checked. Send_GetRewardArcanamineAll needs no mine and has a reply of its own.
    void Send_GetRewardArcanaMine(const ReplyListener<Packet::_PACKET_RESPONSE_GET_REWARD_ARCANAMINE>& action,
                                  Enum::eARCANAMINE mine, const DebugAction& actionDebug = {});
    void Send_LevelUpArcanaMine(const ReplyListener<Packet::_PACKET_RESPONSE_LEVELUP_ARCANAMINE>& action,
                                Enum::eARCANAMINE mine, const DebugAction& actionDebug = {});
    void Send_ReqGetMineList(const ReplyListener<Packet::_PACKET_RESPONSE_GET_MINE_LIST>& action);
    // The refreshed list comes under another reply than that of Send_ReqGetMineList. A window that
    // shows the list has to handle both.
    void Send_ReqRefreshMineList(const ReplyListener<Packet::_PACKET_RESPONSE_REFRESH_MINE_LIST>& action);
    void Send_ReqMineAttack(const ReplyListener<Packet::_PACKETE_RESPONSE_MINE_ATTACK>& action, uint32_t playerid);
    // Gives the result but names no player, so it makes sense only after Send_ReqMineAttack has
    // named one.
    void Send_ReqMineAttackEnd(const ReplyListener<Packet::_PACKET_RESPONSE_MINE_ATTACK_END>& action, int32_t result);
    // Same argument as Send_ReqMineAttack but another reply record, so the listener's type shows
    // which kind of attack was meant.
    void Send_ReqMineStealthAttack(const ReplyListener<Packet::_PACEKT_RESPONSE_MINE_STEALTH_ATTACK>& action,
                                   uint32_t playerid);
    void Send_GetRewardArcanamineAll(const ReplyListener<Packet::_PACKET_RESPONSE_GET_REWARD_ARCANAMINE_ALL>& action);
    void Send_SkipArcanamineReward(const ReplyListener<Packet::_PACKET_RESPONSE_SKIP_ARCANAMINE_REWARD>& action,
                                   Enum::eARCANAMINE mine, int32_t nCount, const DebugAction& actionDebug = {});
    // The four recipe calls name the workshop and then the recipe. The two are different enum
    // types and don't convert into each other, so here an exchanged pair is a compile error.
    void Send_GetWorkshopRecipe(const ReplyListener<Packet::_PACKET_RESPONSE_GET_WORKSHOP_RECIPE>& action,
                                Enum::eARCANAWORKSHOP workShop, Enum::eWORKSHOPRECIPE recipe,
                                const DebugAction& actionDebug = {});
    void Send_RecipeActive(const ReplyListener<Packet::_PACKET_RESPONSE_RECIPE_ACTIVE>& action,
                           Enum::eARCANAWORKSHOP workShop, Enum::eWORKSHOPRECIPE recipe,
                           const DebugAction& actionDebug = {});
    void Send_RecipeReward(const ReplyListener<Packet::_PACKET_RESPONSE_RECIPE_REWARD>& action,
                           Enum::eARCANAWORKSHOP workShop, Enum::eWORKSHOPRECIPE recipe,
                           const DebugAction& actionDebug = {});
    // Has no debug action, unlike the other three recipe calls. In development builds
    // WatchRequests is the way to observe it.
    void Send_RecipeCancel(const ReplyListener<Packet::_PACKET_RESPONSE_RECIPE_CANCLE>& action,
                           Enum::eARCANAWORKSHOP workShop, Enum::eWORKSHOPRECIPE recipe);
    void Send_SoulStoneCombine(const ReplyListener<Packet::_PACKET_RESPONSE_SOULSTONE_COMBINE>& action, int32_t count);
    void Send_ReqBarrackLevelup(const ReplyListener<Packet::_PACKET_RESPONSE_BARRACK_LEVELUP>& action);
    // The slot is signed and comes first, the index is unsigned and comes second. The immediate
    // recruit and the reward below take the slot without the index, so the caller has to keep the
    // slot to finish what it began.
    void Send_ReqSoldierRecruit(const ReplyListener<Packet::_PACKET_RESPONSE_SOLDIER_RECRUIT>& action, int32_t slot,
                                uint32_t index);
    void
    Send_ReqSoldierImmediateRecruit(const ReplyListener<Packet::_PACKET_RESPONSE_SOLDIER_IMMEDIATE_RECRUIT>& action,
                                    int32_t slot);
    void Send_ReqSoldierRecruitReward(const ReplyListener<Packet::_PACKET_RESPONSE_SOLDIER_RECRUIT_REWARD>& action,
                                      int32_t slot);
    // From here on a soldier is named by its unsigned serial, no longer by a recruiting slot. Slot
    // 3 and serial 3 are different things, yet an int32_t slot passed as a serial compiles.
    void Send_ReqSoldierEquip(const ReplyListener<Packet::_PACKET_RESPONSE_SOLDIER_EQUIP>& action, uint32_t serial,
                              int32_t team);
    // Needs the team as well as the serial, as equipping does, so the caller must know which team
    // the soldier is to leave.
    void Send_ReqSoldierUnequip(const ReplyListener<Packet::_PACKET_RESPONSE_SOLDIER_UNEQUIP>& action, uint32_t serial,
                                int32_t team);
    void Send_ReqSoldierSell(const ReplyListener<Packet::_PACKET_RESPONSE_SOLDIER_SELL>& action, uint32_t serial);
    void Send_ReqSoldierEnchant(const ReplyListener<Packet::_PACKET_RESPONSE_SOLDIER_ENCHANT>& action, uint32_t serial);
    // Names no wanted state, unlike Send_ItemLock, so the caller can't ask for one. Don't send it
    // a second time to make sure of the first.
    void Send_ReqSoldierLock(const ReplyListener<Packet::_PACKET_RESPONSE_SOLDIER_LOCK>& action, uint32_t serial);
    void Send_ChargeSoldiergage(const ReplyListener<Packet::_PAKCET_RESPONSE_CHARGE_SOLDIERGAGE>& action);

private:
    /// Binds the push handlers.
    void AddBroadcastPck();

    // The push handlers, defined in `pushes/`. They update the client state, then tell the features through PushHooks.
    int32_t Recv_DATETIME_UPDATE(Packet::_PACKET_BROADCAST_DATETIME_UPDATE& data);
    // The result counts as any listener's does: it goes back to the second Parse, which shows a
    // text for a failing one. A handler that has nothing to complain about must therefore return a
    // success value.
    int32_t Recv_DAILY_INFO(Packet::_PACKET_BROADCAST_DAILY_INFO& data);
    // The player's own lines come back from the server too, since Send_Chat has no reply. A line
    // shown at sending as well would appear twice.
    int32_t Recv_CHAT(Packet::_PACKET_BROADCAST_CHAT& data);
    int32_t Recv_PREVIOUS_CHAT(Packet::_PACKET_BROADCAST_PREVIOUS_CHAT& data);
    // Records named SEND and records named BROADCAST are both pushes. AddPushHandler treats them
    // alike, since it goes by the record's number and not by its name.
    int32_t Recv_CHATBLOCK_PERMISSION(Packet::_PACKET_SEND_CHATBLOCK_PERMISSION& data);
    int32_t Recv_PLAYER_REWARD(Packet::_PACKET_BROADCAST_PLAYER_REWARD& data);
    int32_t Recv_ATTEND_UPDATE(Packet::_PACKET_BROADCAST_ATTEND_UPDATE& data);
    int32_t Recv_AttendInfo(Packet::_PACKET_SEND_ATTEND_INFO& data);
    // Handles a push from the server. It is not Close(), which removes the windows after the
    // connection was lost.
    int32_t Recv_CLOSE(Packet::_PACKET_BROADCAST_CLOSE& data);
    int32_t Recv_Notice(Packet::_PACKET_BROADCAST_NOTICE& data);
    int32_t Recv_AURA_INFO(Packet::_PACKET_BROADCAST_AURA_INFO& data);
    int32_t Recv_PassUpdate(Packet::_PACKET_SEND_PASS_UPDATE& data);
    int32_t Recv_ActiveArcana(Packet::_PACKET_BROADCAST_ACTIVE_ARCANA& data);
    int32_t Recv_PvpInfo(Packet::_PACKET_BROADCAST_PVP_INFO& data);
    // Zone start, attack start and end are separate pushes, and none is the reply to
    // Send_RaidRegistMatch. They can arrive when no window is open, so a handler must not count on
    // one.
    int32_t Recv_RaidZoneStart(Packet::_PACKET_BROADCAST_RAID_PARTY_ZONE_START& data);
    int32_t Recv_RaidAttackStart(Packet::_PACKET_BROADCAST_RAID_PARTY_ATTACK_START& data);
    int32_t Recv_RaidZoneEnd(Packet::_PACKET_BROADCAST_RAID_PARTY_ZONE_END& data);
    int32_t Recv_RaidPartyInfo(Packet::_PACKET_BROADCAST_RAID_PARTY_UPDATE_INFO& data);
    int32_t Recv_RaidBattleInfo(Packet::_PACKET_BROADCAST_RAID_PARTY_BATTLE_INFO& data);
    // Title, guide and arcana quests have update handlers and record types of their own below. A
    // change meant for quests in general has to be made in each of them.
    int32_t Recv_QUEST_UPDATE(Packet::_PACKET_SEND_QUEST_UPDATE& data);
    int32_t Recv_QUEST_REWARD(Packet::_PACKET_SEND_QUEST_REWARD& data);
    int32_t Recv_TITLE_QUEST_UPDATE(Packet::_PACKET_SEND_TITLE_QUEST_UPDATE& data);
    // Comes unasked and is a different record from the reply of Send_TitleReward. A change to what
    // a title reward does has to consider both ways in.
    int32_t Recv_TITLE_REWARD(Packet::_PACKET_SEND_TITLE_REWARD& data);
    int32_t Recv_GuideQuestUpdate(Packet::_PACKET_SEND_GUIDE_QUEST_UPDATE& data);
    int32_t Recv_ArcanaQuestUpdate(Packet::_PACKET_SEND_ARCANA_QUEST_UPDATE& data);
    int32_t Recv_DungeonMasterPartyEnd(Packet::_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_END& data);
    int32_t Recv_DungeonMasterPartyUpdateInfo(Packet::_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_UPDATE_INFO& data);
    int32_t Recv_DungeonMasterPartyBattleInfo(Packet::_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_BATTLE_INFO& data);
    // A record and handler apart from Recv_DungeonMasterPartyUpdateInfo, although the names are
    // close. The parameter type decides which push ends up here.
    int32_t
    Recv_DungeonMasterPartySeeznUpdateInfo(Packet::_PACKET_BROADCAST_DUNGEON_MASTER_PARTY_SEEZN_UPDATE_INFO& data);
    // Gets the pushed guild record, while the answer to Send_GuildInfo goes to that call's
    // listener. The two types differ, so neither path covers the other.
    int32_t Recv_GuildInfo(Packet::_PACKET_SEND_GUILD_INFO& data);
    int32_t Recv_ApplyGuildList(Packet::_PACKET_SEND_APPLY_GUILD_LIST& data);
    int32_t Recv_GuildPlayerInfo(Packet::_PACKET_SEND_GUILD_PLAYER_INFO& data);
    int32_t Recv_Relic2MissionUpdate(Packet::_PACKET_SEND_RELIC2_MISSION_UPDATE& data);

    // `Push` is deduced from the handler's parameter, so the record type is written once, in the
    // declaration above, and the number follows from it. A handler bound this way can't end up
    // under another record's number.
    template <class Push>
    void AddPushHandler(int32_t (PacketManager::*handler)(Push&)) {
        // Goes into the table that also holds the listeners for replies, so a push is run by the
        // same RunEvent and RemoveEvent works on the same entries.
        AddEvent<Push>(Bind(this, handler));
    }

    // Where the instances of SendRequest meet. The reply number is passed separately, as the
    // record's type is no longer known here. The listener must be bound before the request goes
    // out: an answer given in the server's place can arrive within the sending itself and would
    // otherwise find nobody.
    void SendAwaiting(int32_t replyId, const ListenerTable::Listener& action, const AnyRecord& request,
                      const DebugAction& actionDebug);
    // Compares numbers instead of keeping a flag, so a new connection ends the logged-in state
    // without anyone resetting it. Both numbers start at 0, so before the first connection this is
    // true as well; ask for the connection too where that matters.
    bool IsLoggedIn() const { return loggedInConnection == connectionNumber; }

    // Keeps the reply number next to the request, because AnyRecord no longer offers it as a
    // constant of its type. SendHeld goes through these in the order they were added.
    struct HeldRequest {
        int32_t replyId = 0;
        AnyRecord request;
    };

    // Holds listeners for replies and push handlers together, under the packet number, which is
    // why RemoveAllEvent takes the push handlers along. It has no lock, so keep it to the main
    // thread.
    ListenerTable onEvent;
    /// The reply ids awaited on the present connection, with the real time at which the first of each went out.
    std::map<int32_t, double> repliesDue;
    // Reading it through TakeUnsent clears it, so it suits a single reader: a second one asking
    // right after would get false for the same dropped request.
    bool unsent = false;
    // Empty until WatchRequests sets it, and again when an empty one is passed in, so the code
    // that calls it has to allow for that.
    Callback<int32_t> requestWatcher;
    DebugAction sendWatcher;
    /// Recursive, since an immediate listener may bind others.
    std::recursive_mutex mImmediatelyEventLock;
    // Guarded by the lock above, since the connection's thread runs these listeners while other
    // code may bind or remove some. Kept apart from onEvent, which therefore needs no lock.
    ListenerTable onImmediatelyEvent;
    bool bGameLogin = false;
    /// Requests made after a connection opened and before its log-in was answered. Sent then, the server would
    /// refuse them for a player it does not know on that connection yet.
    std::vector<HeldRequest> held;
    // The value of connectionNumber when a log-in was last answered. If that was 3 and the present
    // number is 4, IsLoggedIn() is false and ordinary requests have to wait again, without this
    // field being touched.
    uint32_t loggedInConnection = 0;
    /// Last, since its thread uses the above until it is destroyed.
    Shared<CommonSocket> socket;
    // Meant to be compared for equality, not for size. Being unsigned, it goes from 4294967295
    // back to 0 without undefined behavior, so code that keeps a copy should test whether the
    // number differs, not whether it has grown.
    uint32_t connectionNumber = 0;
};

/// The connection manager's dispatcher. While the client quits or restarts, one without a connection.
PacketManager& Packets();

} // namespace Network
