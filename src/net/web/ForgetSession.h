#pragma once

namespace Network {

/// Forgets the game's session, in the preferences on disk and in the clients of the control server and the game web
/// API: whatever comes next signs in anew.
void ForgetSession();

} // namespace Network
