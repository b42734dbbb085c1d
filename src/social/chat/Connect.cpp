/*
 * Joins the network, guild and state events to the static functions of InterChatting, so that
 * pushed lines, guild changes and a new language reach the chat state. The handlers capture
 * nothing, and so need no chat window to exist.
 */
#include "flow/state/StateHooks.h"
#include "net/PushHooks.h"
#include "net/SocketMng.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/InterChatting.h"

void ConnectChat() {
    PushHooks::chatReceived.Connect([](const auto& line) {
        // AddChatData takes a reference, so a null line has to end here.
        if (line)
            InterChatting::AddChatData(*line);
    });
    PushHooks::guildChatHistoryReceived.Connect([](const auto& lines) { InterChatting::AddPreviousGuildChat(lines); });
    // Left or expelled: every guild line from now on is unseen.
    PushHooks::guildChatEnded.Connect([] { InterChatting::LastTicks(0); });
    Network::restartChat.Connect([] { InterChatting::StartChatting(); });
    Zelqor::Struct::guildMembershipChanged.Connect([](bool inGuild) { InterChatting::SetGuildState(inGuild); });
    StateHooks::languageChanged.Connect([](int32_t language) { InterChatting::RequestChangeLanguage(language); });
    StateHooks::appInfoWritten.Connect([](const std::string& text) { InterChatting::AddDevText(text, true); });
}
