// Server: the chain of requests from the account to the player on a game server.

#include "engine/os/files/Prefs.h"
#include "flow/StateManager.h"
#include "flow/panels/InterLogin.h"
#include "flow/state/GameData.h"
#include "net/web/ControlService.h"
#include "net/web/Leaderboard.h"
#include "protocol/Define.h"
#include "protocol/ErrorCode.h"
#include "protocol/state/DateTimePair.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::ErrorCode;
using Network::ControlService;
using Network::Leaderboard;
using Network::WebOutcome;
using Network::WebReply;
using Zelqor::common::SUCCESS;

namespace {

/// A player who may use this group is not asked to choose.
constexpr int32_t kDefaultGroup = 1;

// The first number of an error message.
constexpr int32_t kTimeRefused = 121;
// The Unanswered numbers are paired with the WebOutcome, the Refused ones with the return code in
// the reply. So 122 means that the time request itself failed, and 121 that a reply came without a
// usable time.
constexpr int32_t kTimeUnanswered = 122;
constexpr int32_t kServerListRefused = 131;
constexpr int32_t kServerListUnanswered = 132;
constexpr int32_t kSelectionRefused = 141;
constexpr int32_t kSelectionUnanswered = 142;
constexpr int32_t kPlayerIdRefused = 151;
constexpr int32_t kPlayerIdUnanswered = 152;
// Has no Refused partner: a nickname that the server turns down gets a text of its own and a new
// prompt, not a restart of the chain.
constexpr int32_t kNicknameUnanswered = 162;
constexpr int32_t kGroupListRefused = 171;
constexpr int32_t kGroupListUnanswered = 172;

/// Gives whether there are any.
template <class Entry>
bool ReadServers(const WebReply& reply, SharedList<Shared<Entry>>& list) {
    // Emptied first, so that a restarted chain does not add the same servers twice. Null entries
    // are skipped, and a reply with nothing but those counts as having none.
    list.Clear();
    for (const Shared<Entry>& entry : reply.Read<SharedList<Shared<Entry>>>("servers").value_or(nullptr))
        if (entry)
            list.Add(entry);
    return !list.empty();
}

/// Gives whether the list has that group.
bool ChooseGroup(int32_t id) {
    // An unknown id leaves the current group as it was.
    const Ref<GameData> data = GameData::Inst();
    const auto group = data->ServerGroupList.Find([id](const auto& entry) { return entry->servergroup == id; });
    if (group)
        data->SetServerGroup(group);
    return static_cast<bool>(group);
}

void RememberGroup(int32_t id) {
    Prefs::SetInt(StateManager::kSelectGroupKey, id);
    Prefs::Save();
}

/// Gives whether the reply names a player.
bool TakePlayerId(const WebReply& reply) {
    // 0 stands for no player. A refused reply sets it too, so no earlier id survives, and a
    // successful reply without an id still counts as a failure.
    GameData::Inst()->playerID = reply.ReturnCode() == SUCCESS ? reply.Int("playerid") : 0;
    return GameData::Inst()->playerID != 0;
}

} // namespace

// Runs the chain: time, group list, group selection, server list, player id. Each step calls the
// next only when it succeeds; otherwise FailChain reports and starts again from here. The nested
// callbacks each hold their own reference to the manager.
void StateManager::Server_Init() {
    OpenLoginWindow();
    const Ref self(this);
    SetServerTime([self] {
        self->GetGroupList([self](int32_t group) {
            self->SelectServerGroup(group, [self] { self->GetServerList(Bind(self, &StateManager::OnPlayer)); });
        });
    });
}

void StateManager::Server_Term() {
    UGUIManager::RemoveUI<InterLogin>();
}

// The chain restarts when the box is answered, whichever button it was. Callers must return after
// this without calling their `complete`, or two chains would run side by side.
void StateManager::FailChain(int32_t location, int32_t code) {
    MessageBox::Set(ErrorMessage(location, code), [self = Ref(this)](bool) { self->Server_Init(); });
}

void StateManager::SetServerTime(Callback<> complete) {
    ControlService::instance()->RequestServerTime(
        [self = Ref(this), complete](WebOutcome outcome, const WebReply& reply) {
            if (outcome != WebOutcome::OK)
                return self->FailChain(kTimeUnanswered, ToInt(outcome));
            // A missing time becomes -1, so that it can be told from a 0 that the server really
            // sent.
            const Zelqor::Struct::_DATETIME now{.nDate = reply.Int("date"), .nTime = reply.Int("time", -1)};
            // The reply is judged by whether its date and time can be read, not by its return
            // code, which only goes into the message.
            if (!GameUtils::TryGetDateTime(now.nDate, now.nTime))
                return self->FailChain(kTimeRefused, reply.ReturnCode());
            GameData::Inst()->SetServerTime(MakeShared<Zelqor::Struct::_DATETIME>(now));
            complete();
        });
}

// When the default group is in the list it is taken without asking, and that choice is not written
// to the prefs. Only a choice made in AskForGroup is.
void StateManager::GetGroupList(Callback<int32_t> complete) {
    ControlService::instance()->RequestGroupList(
        [self = Ref(this), complete](WebOutcome outcome, const WebReply& reply) {
            if (outcome != WebOutcome::OK)
                self->FailChain(kGroupListUnanswered, ToInt(outcome));
            else if (!ReadServers(reply, GameData::Inst()->ServerGroupList))
                self->FailChain(kGroupListRefused, reply.ReturnCode());
            else if (ChooseGroup(kDefaultGroup))
                complete(kDefaultGroup);
            else
                self->AskForGroup(complete);
        });
}

// Asks again until the id is one of the groups in the list, so `complete` only ever gets a group
// that ChooseGroup has set.
void StateManager::AskForGroup(Callback<int32_t> complete) {
    interLogin->UpdateGroupList();
    interLogin->GetStepValue(LoginStep::Server, std::nullopt, [self = Ref(this), complete](int32_t id) {
        if (!ChooseGroup(id))
            return self->AskForGroup(complete);
        complete(id);
        // Saved whether or not the selection request that `complete` starts succeeds.
        RememberGroup(id);
    });
}

// Tells the server which group was chosen. The server list is requested only after it agrees.
void StateManager::SelectServerGroup(int32_t id, Callback<> complete) {
    ControlService::instance()->RequestGroupSelect(
        id, [self = Ref(this), complete](WebOutcome outcome, const WebReply& reply) {
            if (outcome != WebOutcome::OK)
                self->FailChain(kSelectionUnanswered, ToInt(outcome));
            else if (reply.ReturnCode() != SUCCESS)
                self->FailChain(kSelectionRefused, reply.ReturnCode());
            else
                complete();
        });
}

void StateManager::GetServerList(Callback<> complete) {
    ControlService::instance()->RequestServerList(
        [self = Ref(this), complete](WebOutcome outcome, const WebReply& reply) {
            const Ref<GameData> data = GameData::Inst();
            if (outcome != WebOutcome::OK)
                return self->FailChain(kServerListUnanswered, ToInt(outcome));
            if (!ReadServers(reply, data->GameServerList))
                return self->FailChain(kServerListRefused, reply.ReturnCode());
            // The first server is taken without asking. It exists, because ReadServers has turned
            // down an empty list.
            data->SetGameServer(data->GameServerList[0]);
            complete();
        });
}

// The id is cleared before the request, so that none from an earlier run is left if the request
// goes unanswered.
void StateManager::OnPlayer() {
    GameData::Inst()->playerID = 0;
    GetPlayerID([self = Ref(this)] { self->SetState(State::Patch); });
}

// An id in the reply ends the chain. ERROR_GET_PLAYERID_INVALID is not treated as a failure but
// leads to the nickname prompt, where registering gives the id; any other code restarts the chain.
void StateManager::GetPlayerID(Callback<> complete) {
    Leaderboard::instance()->RequestPlayerID([self = Ref(this), complete](WebOutcome outcome, const WebReply& reply) {
        if (outcome != WebOutcome::OK)
            self->FailChain(kPlayerIdUnanswered, ToInt(outcome));
        else if (TakePlayerId(reply))
            complete();
        else if (reply.ReturnCode() == ERROR_GET_PLAYERID_INVALID)
            self->AskForNickname(complete);
        else
            self->FailChain(kPlayerIdRefused, reply.ReturnCode());
    });
}

// Repeats until a nickname is registered or the player cancels. Cancel overwrites the remembered
// group with 0 and goes back to the start of the chain.
void StateManager::AskForNickname(Callback<> complete) {
    const auto answered = [self = Ref(this), complete](InterLogin::ReturnState state, const std::string& nickname) {
        if (state == InterLogin::ReturnState::Cancel) {
            RememberGroup(0);
            return self->Server_Init();
        }
        self->RegistNickname(
            nickname, [self, complete](bool registered) { registered ? complete() : self->AskForNickname(complete); });
    };
    interLogin->GetStepValue(LoginStep::Player, std::nullopt, answered);
}

// `response` is called exactly once for each answer. On a failure it does not wait for the message
// box to be read, so the caller may prompt again at once.
void StateManager::RegistNickname(const std::string& nickname, Callback<bool> response) {
    const auto answered = [nickname, response](WebOutcome outcome, const WebReply& reply) {
        // TakePlayerId also stores the id, so it must run only for a reply that really came; the
        // && sees to that.
        const bool registered = outcome == WebOutcome::OK && TakePlayerId(reply);
        if (registered) {
            // Keeps the local copy of the group in step with the server. ChooseGroup has set that
            // group earlier in the chain.
            GameData::Inst()->ServerGroup()->nickname = nickname;
        } else if (outcome != WebOutcome::OK) {
            MessageBox::Set(ErrorMessage(kNicknameUnanswered, ToInt(outcome)));
        } else {
            const char* reason =
                reply.ReturnCode() == ERROR_REGIST_NICKNAME ? "UI_Login_Create_04" : "UI_Login_Create_05";
            MessageBox::Set({.message = TableHelper::GetLocalization(reason), .blame = 1});
        }
        response(registered);
    };
    Leaderboard::instance()->Request("registnickname",
                                     {{"accountid", GameData::Inst()->mainAccount}, {"nickname", nickname}}, answered);
}
