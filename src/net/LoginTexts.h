#pragma once

#include <cstdint>
#include <string>

namespace Network {

/// What the player is told when the game log-in fails with this code; empty for one that has no such text.
std::string LoginFailureText(int32_t code);
/// The same when the server closes the connection. Every code has a text.
std::string CloseText(int32_t code);

} // namespace Network
