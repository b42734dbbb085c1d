/*
 * Sends chat messages and the requests for blocking, reporting, the chat language and earlier
 * messages. A message goes out through Send without a listener, the others through SendRequest
 * with one for the reply.
 */
#include "net/PacketManager.h"
#include "protocol/packets/contents/ChatPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// The type and text are passed on as they are, even an empty text, so any check belongs before
// this call.
void PacketManager::Send_Chat(int32_t nChatType, const std::string& strChatContents) {
    Send(MakeShared<_PACKET_REQUEST_CHAT>(
        _PACKET_REQUEST_CHAT{.nChatType = nChatType, .strChatContents = strChatContents}));
}

// Blocking sends the nickname along with the ID, while unblocking needs the ID alone.
void PacketManager::Send_RegistBlockChat(const ReplyListener<_PACKET_RESPONSE_REGIST_BLOCKCHAT>& action,
                                         int32_t nBlockID, const std::string& nickname) {
    SendRequest(action, _PACKET_REQUEST_REGIST_BLOCKCHAT{.nBlockID = nBlockID, .nickname = nickname});
}

void PacketManager::Send_UnregistBlockChat(const ReplyListener<_PACKET_RESPONSE_UNREGIST_BLOCKCHAT>& action,
                                           int32_t nBlockID) {
    SendRequest(action, _PACKET_REQUEST_UNREGIST_BLOCKCHAT{.nBlockID = nBlockID});
}

void PacketManager::Send_ReportChat(const ReplyListener<_PACKET_RESPONSE_REPORT_CHAT>& action, int32_t nBlockID) {
    SendRequest(action, _PACKET_REQUEST_REPORT_CHAT{.dwBlockID = nBlockID});
}

void PacketManager::Send_ChatBlockId_list(const ReplyListener<_PACKET_RESPONSE_CHATBLOCKID_LIST>& action) {
    SendRequest(action, _PACKET_REQUEST_CHATBLOCKID_LIST{});
}

void PacketManager::Send_ChangeChatLanguage(const ReplyListener<_PACKET_RESPONSE_CHANGE_CHAT_LANGUAGE>& action,
                                            int32_t nLanguage) {
    SendRequest(action, _PACKET_REQUEST_CHANGE_CHAT_LANGUAGE{.eLanguage = nLanguage});
}

// The listener gets the response packet. The broadcast that Recv_PREVIOUS_CHAT handles is a
// different type and comes in through that handler.
void PacketManager::Send_PreviousChat(const ReplyListener<_PACKET_RESPONSE_PREVIOUS_CHAT>& action) {
    SendRequest(action, _PACKET_REQUEST_PREVIOUS_CHAT{});
}

} // namespace Network
