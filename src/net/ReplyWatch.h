#pragma once

#include "engine/Prelude.h"

namespace Network {

class PacketManager;

/// Gives every reply that a window or a guard waits for the patience of the battle's own: once one has been due for
/// 5 s the player is shown that the game waits, and after 30 s (`net.replyPatience`) the connection counts as lost.
/// Its replacement and the log-in again are what clears the guards: `IsAwaiting` starts afresh with the new
/// connection, and the windows that kept a flag of their own go with the old one.
class ReplyWatch {
public:
    static constexpr double kShowAfter = 5;
    /// When the setting is no number.
    static constexpr double kPatience = 30;

    /// The seconds after which an overdue reply costs the connection.
    static double Patience();

    /// Each fixed step of play. True once the reply that has waited longest is to be given up, and with it the
    /// connection. What it shows stays up until Hide(), since the wait goes on until the game has logged in again.
    bool Step(const PacketManager& packets);
    void Hide();

private:
    bool showing = false;
};

} // namespace Network
