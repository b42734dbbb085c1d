#pragma once

#include "net/web/SessionService.h"

/// How the partner's answers, relayed by the game server, are read.
namespace PartnerReplies {

/// The partner's own success: "status" true.
bool Accepted(Network::WebOutcome outcome, const Network::WebReply& reply);
/// The success of the NFT methods, told by their "message".
bool Done(Network::WebOutcome outcome, const Network::WebReply& reply);
/// `object`, with every one of `members` a text or a number that is not empty and every one of `amounts` present as a
/// text or a number (an empty or unreadable amount reads as 0); none when any is missing or of another kind, which
/// makes the answer a failed one.
Network::WebReply Members(const Network::WebReply& object, std::initializer_list<std::string_view> members,
                          std::initializer_list<std::string_view> amounts = {});
/// `Members` of "data".
Network::WebReply Data(const Network::WebReply& reply, std::initializer_list<std::string_view> members,
                       std::initializer_list<std::string_view> amounts = {});
/// A decimal number; 0 for a text that is none.
double Decimal(std::string_view text);
/// Toward zero; 0 for what does not fit.
int32_t Truncate(double value);
/// A decimal amount of tokens, truncated toward zero.
int32_t Amount(std::string_view text);

} // namespace PartnerReplies
