#pragma once

#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

/// The character sheet: portrait, nickname, level, guild, titles and every stat by its group, with the nickname change
/// and the portrait picker.
///
/// Its request of the character's whole record is static: the option windows send it as they close, to take the
/// server's points and stats again.
class InterCharacter : public InterBase {
public:
    using PcInfoResponse = Callback<const Zelqor::Packet::_PACKET_RESPONSE_PC_INFO&>;
    using NicknameResponse = Callback<const Zelqor::Packet::_PACKET_RESPONSE_CHANGE_NICKNAME&>;

    /// Asks for the points, the stats and each system's share of them. A success stores the points and the stats and
    /// redraws the hub's points; a refusal is counted. `response`, if given, then hears the reply either way.
    static void Send_PcInfo(PcInfoResponse response = {});
    /// The nickname request without a name, which nothing in the game sends. `response` hears only a success.
    static void Send_ChangeNickname(NicknameResponse response = {});
};
